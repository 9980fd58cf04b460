#pragma once
// Unevaluated sums hi + lo of two long doubles, |lo| <= ulp(hi) / 2: about
// 128 significant bits from exact long double arithmetic alone. Every
// operation here is the plain x87 +, -, * under 64-bit precision and round
// to nearest, so it gives the same bits on every platform with that format.

struct ExtendedPair {
    long double hi;
    long double lo;
};

// a + b exactly as hi + lo, for |a| >= |b| (or a = 0).
inline ExtendedPair FastTwoSum(long double a, long double b) {
    const long double sum = a + b;
    return {sum, b - (sum - a)};
}

// a + b exactly as hi + lo, for any a and b.
inline ExtendedPair TwoSum(long double a, long double b) {
    const long double sum = a + b;
    const long double bPart = sum - a;
    const long double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

// a = hi + lo with each half at most 32 significant bits (Veltkamp), so the
// product of two halves is exact in 64 bits. kSplitter = 2^32 + 1.
inline ExtendedPair SplitInHalves(long double a) {
    constexpr long double kSplitter = 0x1.00000001p32L;
    const long double scaled = kSplitter * a;
    const long double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// a * b exactly as hi + lo (Dekker); no overflow or underflow is possible
// for the magnitudes the exponential uses.
inline ExtendedPair TwoProduct(long double a, long double b) {
    const ExtendedPair x = SplitInHalves(a);
    const ExtendedPair y = SplitInHalves(b);
    const long double product = a * b;
    const long double error =
        ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {product, error};
}

// x * y, relative error below 2^-125.
inline ExtendedPair Multiply(ExtendedPair x, ExtendedPair y) {
    const ExtendedPair product = TwoProduct(x.hi, y.hi);
    return FastTwoSum(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

// x + y for sums without cancellation (|x + y| >= |x| / 2), relative
// error below 2^-126.
inline ExtendedPair Add(ExtendedPair x, ExtendedPair y) {
    const ExtendedPair sum = TwoSum(x.hi, y.hi);
    return FastTwoSum(sum.hi, sum.lo + (x.lo + y.lo));
}
