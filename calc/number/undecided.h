#pragma once
// What a quick way answers when it cannot decide and the slow way must:
// 0, the bits of +0 (and the fields of the number type's +0), an answer no
// quick way ever gives. A plain value: a function answering an optional
// goes through memory on x86-64, which costs a quarter of such a check.

#include <cstdint>

namespace kalmur {

inline constexpr std::uint64_t kUndecided = 0;

}  // namespace kalmur
