// The few operations that every list of records needs. A key is picked out by a projection, usually a member pointer:
//     FindBy(m_vecItemInfo, &stItemInfo::nSID, serial)
// Indexes are signed, because -1 is the game's "none" and many of them come from outside.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

// An array with one element for each value of an enumeration. Use AtOrNull for a value that came from outside.
template <class Enum, class T, std::size_t N>
struct EnumArray : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr T& operator[](Enum index) { return (*this)[static_cast<std::size_t>(index)]; }
    constexpr const T& operator[](Enum index) const { return (*this)[static_cast<std::size_t>(index)]; }
};

template <class List>
constexpr int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

// The index is an integer or an enumeration.
template <class List, class Index>
constexpr auto AtOrNull(List& list, Index index) -> decltype(std::data(list)) {
    const int i = static_cast<int>(index);
    return i >= 0 && i < SizeOf(list) ? std::data(list) + i : nullptr;
}

template <class List, class Index>
constexpr std::ranges::range_value_t<List> AtOr(const List& list, Index index,
                                                const std::ranges::range_value_t<List>& outside) {
    const auto* element = AtOrNull(list, index);
    return element ? *element : outside;
}

// Does nothing for an index outside the list.
template <class List, class Index>
constexpr void SetAt(List& list, Index index, const std::ranges::range_value_t<List>& value) {
    if (auto* element = AtOrNull(list, index)) *element = value;
}

template <class List, class Value, class Projection = std::identity>
constexpr bool Contains(const List& list, const Value& value, Projection key = {}) {
    return std::ranges::find(list, value, key) != std::end(list);
}

// The element at `index` among those that pass the test, or null.
template <class List, class Test>
constexpr auto NthIf(List& list, int index, Test test) -> decltype(std::data(list)) {
    for (auto& element : list) {
        if (std::invoke(test, element) && index-- == 0) return &element;
    }
    return nullptr;
}

template <class List, class Test>
constexpr auto FindIf(List& list, Test test) {
    return NthIf(list, 0, test);
}

template <class List, class Test>
constexpr int CountIf(const List& list, Test test) {
    return static_cast<int>(std::ranges::count_if(list, test));
}

// The first record with that key, or null.
template <class List, class Projection, class Key>
constexpr auto FindBy(List& list, Projection key, const Key& value) {
    return FindIf(list, [&](const auto& record) { return std::invoke(key, record) == value; });
}

// The position of the first record with that key, or -1.
template <class List, class Projection, class Key>
constexpr int IndexBy(const List& list, Projection key, const Key& value) {
    const auto* record = FindBy(list, key, value);
    return record ? static_cast<int>(record - std::data(list)) : -1;
}

// Replaces the record with the same key where it stands, or appends.
template <class T, class Projection>
void Upsert(std::vector<T>& list, const T& record, Projection key) {
    if (T* present = FindBy(list, key, std::invoke(key, record))) {
        *present = record;
    } else {
        list.push_back(record);
    }
}

// Appends unless a record with the same key is present; tells whether it did.
template <class T, class Projection = std::identity>
bool AddUnique(std::vector<T>& list, const T& record, Projection key = {}) {
    if (Contains(list, std::invoke(key, record), key)) return false;
    list.push_back(record);
    return true;
}

// Removes the first record with that key and keeps the order of the others; tells whether there was one.
template <class T, class Projection, class Key>
bool EraseBy(std::vector<T>& list, Projection key, const Key& value) {
    const auto found = std::ranges::find(list, value, key);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}
