#!/usr/bin/env python3
"""Entry pairs for the differential run: random and edge texts for λ and X,
one pair a line, "λ<TAB>X", the same for the same seed and count.

Usage: generate_pairs.py COUNT [SEED]
"""
import math
import random
import sys

SPECIAL_WORDS = ["+INF", "-INF", "+NAN", "-NAN", "INF", "NAN", "inf", "+inf",
                 "-Inf", "+NaN", "+INFINITY", "-NANQ", "+IN", "-NA"]
JUNK = ["", "-", "+", ".", "-.", "e5", "1e", "1e+", "1e-", ".e1", "0x10",
        "1,5", " 1", "1 ", "2.5kg", "１", "1２", "3\u30fb5", "1e5\u00e9",
        "\u00bd", "--1", "+-1", "1..2", "1e1e1", "9" * 400]
# The exponential overflows the double at t = 709.78...; λ < 0 makes
# t = X/|λ| positive, so the result is 1 - e^t, printed with 20 digits.
OVERFLOW_T = 709.7822265625


def digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def sign(rng):
    return rng.choice(["", "", "+", "-"])


def decimal(rng):
    """A number text of any shape: long digit strings, exponents across the
    whole range and beyond (double, extended, and past both)."""
    whole = digits(rng, rng.choice([0, 1, 1, 2, 3, 5, 10, 20, 25, 40, 120]))
    text = sign(rng) + (whole or rng.choice(["", "0"]))
    if rng.random() < 0.6:
        text += "." + digits(rng, rng.choice([0, 1, 3, 6, 7, 17, 20, 30]))
    if rng.random() < 0.5:
        exponent = rng.choice([rng.randint(0, 30), rng.randint(0, 330),
                               rng.randint(300, 330), rng.randint(4900, 4960),
                               rng.randint(0, 6000)])
        text += rng.choice("eE") + rng.choice(["", "+", "-"]) + str(exponent)
    return text


def shortest_or_long(rng, value):
    """A float as a text, in one of the forms people type or copy."""
    form = rng.choice(["%.17g", "%.20g", "%.25g", "%.6f", "%.9e", "repr"])
    return repr(value) if form == "repr" else form % value


def near_six_decimal_boundary(rng):
    """λ and X whose probability lies near the middle between two six-decimal
    results, where the rounding of the last decimal is decided."""
    lam = rng.choice([1.0, 2.0, 10.0, 0.5, 3.7, 1e3, 1e-3]) * rng.uniform(0.5, 2)
    k = rng.randint(0, 999999)
    p = (k + 0.5) / 1e6 + rng.choice([0.0, 1e-16, -1e-16, 1e-13, -1e-13, 1e-10])
    p = min(max(p, 0.0), 1.0 - 1e-16)
    x = -lam * math.log1p(-p)
    return shortest_or_long(rng, lam), shortest_or_long(rng, x)


def negative_mean(rng):
    """λ < 0 with X up to where the exponential overflows, and just past it."""
    lam = -rng.choice([1.0, 2.0, 0.1, 7.3, 1e-3, 1e3, rng.uniform(1e-6, 1e6)])
    t = rng.choice([rng.uniform(0, OVERFLOW_T), rng.uniform(690, OVERFLOW_T),
                    OVERFLOW_T * (1 + rng.choice([-1e-15, -1e-12, 0, 1e-15, 1e-12])),
                    rng.uniform(0, 50), rng.uniform(0, 1e-3)])
    return shortest_or_long(rng, lam), shortest_or_long(rng, -lam * t)


def near_twenty_digit_boundary(rng):
    """λ = -1 and X whose result, 1 - e^X, is large: printed with 20
    significant digits, its exact value decides every one of them."""
    x = rng.uniform(30, OVERFLOW_T)
    return "-1", shortest_or_long(rng, x)


def any_text(rng):
    r = rng.random()
    if r < 0.08:
        return rng.choice(SPECIAL_WORDS)
    if r < 0.14:
        return rng.choice(JUNK)
    if r < 0.20:
        return sign(rng) + digits(rng, rng.randint(20, 400))
    return decimal(rng)


def random_texts(rng):
    return any_text(rng), any_text(rng)


def ordinary(rng):
    """What people type: small positive numbers with a few decimals."""
    return ("%.*f" % (rng.randint(0, 4), rng.uniform(0, 100)),
            "%.*f" % (rng.randint(0, 4), rng.uniform(0, 100)))


KINDS = [(random_texts, 4), (ordinary, 1), (near_six_decimal_boundary, 2),
         (negative_mean, 2), (near_twenty_digit_boundary, 1)]


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 7)
    kinds = [kind for kind, weight in KINDS for _ in range(weight)]
    out = sys.stdout.buffer
    for _ in range(count):
        lam, x = rng.choice(kinds)(rng)
        out.write(lam.encode() + b"\t" + x.encode() + b"\n")


if __name__ == "__main__":
    main()
