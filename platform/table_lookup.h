#pragma once
// Tables that map the values of one enumeration to another's, kept as
// data: a table names the values it maps, and a lookup gives a fallback
// for every other.

#include <array>
#include <cstddef>

namespace kalmur {

template <class Key, class Value>
struct Mapping {
    Key key;
    Value value;
};

// What `table` maps `key` to, or `fallback` when it names no such key.
template <class Key, class Value, std::size_t Size>
constexpr Value LookUp(const std::array<Mapping<Key, Value>, Size>& table, Key key,
                       Value fallback) {
    for (const Mapping<Key, Value>& entry : table) {
        if (entry.key == key) return entry.value;
    }
    return fallback;
}

}  // namespace kalmur
