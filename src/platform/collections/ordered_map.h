/*
 * Keeps the entries in a linked list, which gives the iteration order, and beside it a sorted
 * index from each key to its list position, which gives logarithmic lookup. Additions go through
 * try_emplace, which appends to the list and then records the position. Both must hold the same
 * keys, since lookups ask the index while iteration, size and comparison read the list.
 */
#pragma once

#include "platform/errors.h"

#include <initializer_list>
#include <list>
#include <map>
#include <tuple>
#include <vector>

namespace orbisk {

/// A map that iterates in insertion order; assigning to a key keeps its place. It has the interface of std::map, and
/// like there, iterators and references stay valid until their own entry is erased.
template <class Key, class Value, class Less = std::less<>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { InsertAll(entries); }
    // Copies entry by entry, because a copied index would hold iterators into the other map's
    // list.
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    // Moving a std::list keeps iterators to its elements valid, so the moved index needs no
    // rebuilding.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // The default std::less<> compares mixed types, so std::string keys can be searched with a
    // std::string_view without building a key.
    template <class K>
    iterator find(const K& key)
    {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : found->second;
    }

    template <class K>
    const_iterator find(const K& key) const
    {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : const_iterator(found->second);
    }

    template <class K>
    bool contains(const K& key) const
    {
        return m_index.contains(key);
    }

    /// Throws KeyNotFoundError.
    Value& at(const Key& key) { return Existing(key)->second; }
    const Value& at(const Key& key) const { return Existing(key)->second; }

    // A missing key is added at the end with a value-initialised Value, so an int starts at 0.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // Builds the value from the arguments only if the key is new; otherwise the entry stays as it
    // is and the bool is false.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... arguments)
    {
        if (const auto found = find(key); found != end())
            return {found, false};
        const auto added = m_entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                             std::forward_as_tuple(std::forward<Args>(arguments)...));
        m_index.emplace(added->first, added);
        return {added, true};
    }

    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }

    // With a:1, b:2 in the map, assigning 3 to a gives a:3, b:2 and false; assigning to c appends
    // it and gives true.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value)
    {
        const auto found = find(key);
        if (found == end())
            return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator position)
    {
        // The index goes first, because the key it is searched by lives in the list entry that the
        // next line destroys.
        m_index.erase(position->first);
        return m_entries.erase(position);
    }

    std::size_t erase(const Key& key)
    {
        const auto found = find(key);
        if (found == end())
            return 0;
        erase(found);
        return 1;
    }

    void clear()
    {
        m_index.clear();
        m_entries.clear();
    }

    /// Copies, which are safe to walk while the map changes.
    std::vector<Key> Keys() const { return Column<Key, 0>(); }
    std::vector<Value> Values() const { return Column<Value, 1>(); }

    /// Equal maps have the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    // For a key that occurs twice in the range, the first value stays.
    template <class Range>
    void InsertAll(const Range& entries)
    {
        for (const auto& [key, value] : entries)
            try_emplace(key, value);
    }

    // Gives a mutable iterator although const, as the index stores those, so both versions of at
    // can share it.
    iterator Existing(const Key& key) const
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            throw KeyNotFoundError("The given key was not present in the map.");
        return found->second;
    }

    template <class T, std::size_t INDEX>
    std::vector<T> Column() const
    {
        std::vector<T> column;
        column.reserve(size());
        for (const auto& entry : m_entries)
            column.push_back(std::get<INDEX>(entry));
        return column;
    }

    std::list<value_type> m_entries;
    std::map<Key, iterator, Less> m_index;
};

} // namespace orbisk
