/*
 * Provides a bounds-checked growing array and a small ordered table built on top of it. The array
 * sends a caller's index through one check, and its iterators hold a position instead of a
 * pointer, so a range loop comes back through that same check at each item. The table is an array
 * of pairs searched from front to back, so keys need only ==, and a lookup costs more as entries
 * are added. References and pointers to items point into the array's storage, so take them again
 * after a change.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorbel {

namespace Detail {

[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t count);
[[noreturn]] void ThrowBadKey(const char* problem, std::string_view key);

/// Goes by index, so a list that changes under a loop throws at worst.
template <class Owner, class Item>
struct ListIterator {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Item>;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Owner* list = nullptr;
    // Signed, so stepping below zero is representable; nothing is checked until the iterator is
    // dereferenced.
    difference_type index = 0;

    Item& operator*() const { return (*list)[index]; }
    Item* operator->() const { return &**this; }
    Item& operator[](difference_type offset) const { return (*list)[index + offset]; }
    ListIterator& operator+=(difference_type offset) { return index += offset, *this; }
    ListIterator& operator-=(difference_type offset) { return index -= offset, *this; }
    ListIterator& operator++() { return ++index, *this; }
    ListIterator& operator--() { return --index, *this; }
    ListIterator operator++(int) { return {list, index++}; }
    ListIterator operator--(int) { return {list, index--}; }
    ListIterator operator+(difference_type offset) const { return {list, index + offset}; }
    ListIterator operator-(difference_type offset) const { return {list, index - offset}; }
    friend ListIterator operator+(difference_type offset, ListIterator at) { return at + offset; }
    difference_type operator-(ListIterator other) const { return index - other.index; }
    // Compares positions only, so both iterators must come from the same list.
    bool operator==(const ListIterator& other) const { return index == other.index; }
    auto operator<=>(const ListIterator& other) const { return index <=> other.index; }
};

}

/// A growing array that throws `Error` on a bad index. A loop over it visits as many items as it had at the start.
template <class T>
class List {
public:
    using value_type = T;
    using iterator = Detail::ListIterator<List, T>;
    using const_iterator = Detail::ListIterator<const List, const T>;

    List() = default;
    List(std::initializer_list<T> items) : m_items(items) {}
    // Copies by range because m_items is a deque when T is bool, which a vector cannot be assigned
    // to directly.
    List(const std::vector<T>& items) : m_items(items.begin(), items.end()) {}
    static List Filled(int count, const T& item = {}) {
        List list;
        list.m_items.assign(std::max(count, 0), item);
        return list;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Empty() const { return m_items.empty(); }
    // A negative index turns into a huge unsigned number, so one comparison covers both ends: -1
    // becomes the largest size_t and fails.
    bool HasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < m_items.size(); }

    T& operator[](std::ptrdiff_t index) { return m_items[Checked(index)]; }
    const T& operator[](std::ptrdiff_t index) const { return m_items[Checked(index)]; }
    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    // On an empty list this asks for index -1, which the subscript refuses by throwing.
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    // The item is taken by value, so adding one of the list's own items works even when the
    // storage moves to grow.
    T& Add(T item) { return m_items.emplace_back(std::move(item)); }
    // The default type lets a braced list be passed. Taking the items by value means a list can be
    // added to itself, since the loop runs over the copy.
    template <class Items = List>
    void AddAll(Items items) {
        for (const auto& item : items)
            Add(item);
    }
    void Insert(int index, T item) {
        // The position just past the end is let through apart, because Checked would refuse it:
        // with 3 items, index 3 appends and 4 throws.
        m_items.insert(m_items.begin() + (index == Count() ? m_items.size() : Checked(index)), std::move(item));
    }
    void RemoveAt(int index) { m_items.erase(m_items.begin() + Checked(index)); }
    /// Removes the item and hands it over.
    T TakeAt(int index) {
        // The subscript checks the index first, so a bad one throws before anything is moved or
        // erased.
        T item = std::move((*this)[index]);
        RemoveAt(index);
        return item;
    }
    /// Removes the first that is equal; false when there is none.
    bool Remove(const T& item) {
        // The argument may refer to an item of this list: it is not read again once the index is
        // known.
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    /// Returns how many went.
    int RemoveIf(auto test) { return static_cast<int>(std::erase_if(m_items, test)); }
    void Clear() { m_items.clear(); }
    // A negative count empties the list, and items added at the end are value-initialised, so
    // numbers start at zero.
    void Resize(int count) { m_items.resize(std::max(count, 0)); }

    /// These two give -1 when there is none.
    int IndexOf(const T& item) const {
        return FindIndex([&](const T& other) { return other == item; });
    }
    int FindIndex(auto test) const {
        // The loop itself keeps the index in range, so m_items is read without the check.
        for (int i = 0; i < Count(); ++i) {
            if (test(m_items[i]))
                return i;
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// The first that passes, else a default one (an absent handle).
    T Find(auto test) const {
        const int index = FindIndex(test);
        return index < 0 ? T{} : m_items[index];
    }
    bool Any(auto test) const { return FindIndex(test) >= 0; }
    // True for an empty list, as 0 equals 0. It tests each item, while Any stops at the first that
    // passes.
    bool All(auto test) const { return CountIf(test) == Count(); }
    int CountIf(auto test) const { return static_cast<int>(std::count_if(begin(), end(), test)); }
    List Where(auto test) const {
        List passed;
        for (const T& item : *this) {
            if (test(item))
                passed.Add(item);
        }
        return passed;
    }

    void Reverse() { std::reverse(m_items.begin(), m_items.end()); }
    /// Stable.
    void Sort(auto less) { std::stable_sort(m_items.begin(), m_items.end(), less); }
    void Sort() { std::stable_sort(m_items.begin(), m_items.end()); }

    iterator begin() { return {this, 0}; }
    // A range loop asks for this once, before its first step. Items added meanwhile are not
    // visited; if one of 3 is removed early on, the third step reads index 2 of 2 and throws.
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }
    std::size_t size() const { return m_items.size(); }
    /// The items side by side, until the list next changes.
    T* Data() { return m_items.data(); }
    // A deque has no data(), so a List<bool> cannot call this.
    const T* Data() const { return m_items.data(); }

    bool operator==(const List& other) const { return m_items == other.m_items; }

private:
    // The gate for indexes given by callers: the subscripts, Insert and RemoveAt pass through here
    // before they touch the storage.
    std::size_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index))
            Detail::ThrowBadIndex(index, m_items.size());
        return static_cast<std::size_t>(index);
    }

    // A vector of flags has no references to hand out.
    std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>> m_items;
};

/// A small table that keeps its entries in the order they came. Reading a missing key throws `Error`.
template <class K, class V>
class Map {
public:
    using Entry = std::pair<K, V>;

    Map() = default;
    // Keeps the pairs as given, without comparing keys. Lookups stop at the first match, so keys
    // should differ.
    Map(std::initializer_list<Entry> entries) : m_entries(entries) {}

    int Count() const { return m_entries.Count(); }
    bool Empty() const { return m_entries.Empty(); }
    bool Contains(const K& key) const { return IndexOf(key) >= 0; }

    V& operator[](const K& key) { return m_entries[Checked(key)].second; }
    const V& operator[](const K& key) const { return m_entries[Checked(key)].second; }
    /// Null when missing; valid until the table next changes.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : &m_entries[index].second;
    }
    V GetOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    // Unlike the subscript, this adds a missing key with a value-initialised value, so a counter
    // can be raised at once: the first += 1 on a new int entry gives 1. The reference lasts until
    // the table next changes.
    V& GetOrAdd(const K& key) {
        V* value = Find(key);
        return value ? *value : m_entries.Add({key, V{}}).second;
    }

    /// Adds or replaces.
    void Set(const K& key, V value) {
        // A replaced value stays in its old place in the order; only a new key goes to the end.
        if (V* old = Find(key))
            *old = std::move(value);
        else
            m_entries.Add({key, std::move(value)});
    }
    /// Throws when the key is taken.
    void Add(const K& key, V value) {
        // Checked before the entry is built, so a refused key leaves the table as it was.
        if (Contains(key))
            Detail::ThrowBadKey("is already in the table", KeyText(key));
        m_entries.Add({key, std::move(value)});
    }
    bool Remove(const K& key) {
        const int index = IndexOf(key);
        if (index >= 0)
            m_entries.RemoveAt(index);
        return index >= 0;
    }
    void Clear() { m_entries.Clear(); }

    // In entry order, as Values is, so the same index in both lists belongs to one entry.
    List<K> Keys() const {
        List<K> keys;
        for (const Entry& entry : m_entries)
            keys.Add(entry.first);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        for (const Entry& entry : m_entries)
            values.Add(entry.second);
        return values;
    }

    // Loops get the stored pairs themselves, key included. Change only the second part, as nothing
    // here would notice two keys becoming equal.
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    int IndexOf(const K& key) const {
        return m_entries.FindIndex([&](const Entry& entry) { return entry.first == key; });
    }
    int Checked(const K& key) const {
        const int index = IndexOf(key);
        if (index < 0)
            Detail::ThrowBadKey("is not in the table", KeyText(key));
        return index;
    }
    // Only for the text of errors. An enum key appears as its number, and a key that is neither a
    // std::string, an enum nor an integer as "?".
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>)
            return key;
        else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>)
            return std::to_string(static_cast<long long>(key));
        else
            return "?";
    }

    List<Entry> m_entries;
};

}
