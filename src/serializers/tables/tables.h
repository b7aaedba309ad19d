#pragma once

// The three tables of the in-memory database. A table holds its rows sorted by primary key and never changes; it
// takes the array it is given as already sorted. Lookups search the array and return rows or views onto it.

#include "serializers/tables/meta_database.h"
#include "serializers/tables/ordinal.h"
#include "serializers/tables/range_view.h"
#include "serializers/tables/sorted_search.h"
#include "serializers/tables/validation.h"
#include "serializers/typed/records.h"

#include <set>
#include <string_view>

namespace orbisk::qel3v {

/// What every table can say of itself, whatever its rows.
class ITable {
public:
    virtual ~ITable() = default;
    virtual std::string_view TableName() const = 0;
    virtual const std::type_info& RowType() const = 0;
    virtual int Count() const = 0;
};

/// The primary key of each row type and the name of its table.
template <class Row>
struct RowKey;

template <>
struct RowKey<City> {
    using Key = std::int32_t;
    static constexpr std::string_view TABLE = "cities";
    static constexpr std::string_view NAME = "Id";
    static const Key& Of(const City& row) { return row.Id; }
    static int Compare(Key a, Key b) { return a < b ? -1 : (a > b ? 1 : 0); }
    static std::string Text(Key key) { return std::to_string(key); }
};

template <>
struct RowKey<ContainerIndex> {
    using Key = Text;
    static constexpr std::string_view TABLE = "ContainerIndex";
    static constexpr std::string_view NAME = "uuid";
    static const Key& Of(const ContainerIndex& row) { return row.uuid; }
    static int Compare(const Key& a, const Key& b) { return CompareOrdinal(a, b); }
    static std::string Text(const Key& key) { return key.value_or(""); }
};

template <>
struct RowKey<Vellacad> {
    using Key = Text;
    static constexpr std::string_view TABLE = "Vellacads";
    static constexpr std::string_view NAME = "__uuid";
    static const Key& Of(const Vellacad& row) { return row.uuid_; }
    static int Compare(const Key& a, const Key& b) { return CompareOrdinal(a, b); }
    static std::string Text(const Key& key) { return key.value_or(""); }
};

[[noreturn]] void ThrowRowNotFound(const std::type_info& rowType, std::string_view key);

template <class Row>
class Table : public ITable {
public:
    using Rows = std::vector<Ptr<Row>>;
    using Key = typename RowKey<Row>::Key;

    /// `rows` sorted by key, with no absent row.
    explicit Table(std::shared_ptr<const Rows> rows) : m_rows(rows ? std::move(rows) : std::make_shared<const Rows>())
    {
        if constexpr (NUMERIC)
            m_numbers = sorted::NumericIndex(*m_rows, &RowKey<Row>::Of);
    }

    static const Key& PrimaryKeySelector(const Row& row) { return RowKey<Row>::Of(row); }

    std::string_view TableName() const override { return RowKey<Row>::TABLE; }
    const std::type_info& RowType() const override { return typeid(Row); }
    int Count() const override { return static_cast<int>(m_rows->size()); }

    const std::shared_ptr<const Rows>& Array() const { return m_rows; }
    RangeView<Row> All() const { return RangeView<Row>(m_rows, 0, Count() - 1, true); }

    /// Throws KeyNotFoundError "DataType: <row type>, Key: <key>".
    const Ptr<Row>& FindUnique(const Key& key) const
    {
        if (const auto index = IndexOf(key))
            return (*m_rows)[*index];
        ThrowRowNotFound(typeid(Row), RowKey<Row>::Text(key));
    }

    bool TryFindUnique(const Key& key, Ptr<Row>& row) const
    {
        const auto index = IndexOf(key);
        row = index ? (*m_rows)[*index] : nullptr;
        return index.has_value();
    }

    /// None only for an empty table.
    Ptr<Row> FindClosestUnique(const Key& key, bool selectLower) const
    {
        const auto index = sorted::Closest(*m_rows, &RowKey<Row>::Of, &RowKey<Row>::Compare, key, selectLower);
        return index ? (*m_rows)[static_cast<std::size_t>(*index)] : nullptr;
    }

    /// The rows with keys from `min` to `max`; empty when none lies between, also when all lie to one side.
    RangeView<Row> FindUniqueRange(const Key& min, const Key& max, bool ascendant) const
    {
        const auto first = sorted::Closest(*m_rows, &RowKey<Row>::Of, &RowKey<Row>::Compare, min, false);
        const auto last = sorted::Closest(*m_rows, &RowKey<Row>::Of, &RowKey<Row>::Compare, max, true);
        if (!first || RowKey<Row>::Compare(KeyAt(*first), min) < 0 || RowKey<Row>::Compare(KeyAt(*last), max) > 0)
            return RangeView<Row>(m_rows, 0, -1, ascendant);
        return RangeView<Row>(m_rows, *first, *last, ascendant);
    }

    /// Adds a failure for every row whose key came before, in whatever order the rows stand.
    void ValidateUnique(ValidateResult& result) const
    {
        const auto less = [](const Key* a, const Key* b) { return RowKey<Row>::Compare(*a, *b) < 0; };
        std::set<const Key*, decltype(less)> seen(less);
        for (const Ptr<Row>& row : *m_rows) {
            const Key& key = RowKey<Row>::Of(*row);
            if (!seen.insert(&key).second) {
                result.AddFailure(
                    typeid(Row),
                    fmt::format("Unique failed: {}, value = {}", RowKey<Row>::NAME, RowKey<Row>::Text(key)), row);
            }
        }
    }

protected:
    static constexpr bool NUMERIC = std::is_integral_v<Key>;

    const Key& KeyAt(int index) const { return RowKey<Row>::Of(*(*m_rows)[static_cast<std::size_t>(index)]); }

    std::optional<std::size_t> IndexOf(const Key& key) const
    {
        if constexpr (NUMERIC)
            return m_numbers.Find(key);
        else
            return sorted::Find(*m_rows, &RowKey<Row>::Of, &RowKey<Row>::Compare, key);
    }

    std::shared_ptr<const Rows> m_rows;
    /// Numeric keys also stand apart from their rows, where a search touches fewer cache lines.
    sorted::NumericIndex m_numbers;
};

class CityTable final : public Table<City> {
public:
    explicit CityTable(std::shared_ptr<const Rows> rows);

    static const Text& NameSelector(const City& row) { return row.Name; }

    const Ptr<City>& FindById(std::int32_t key) const { return FindUnique(key); }
    bool TryFindById(std::int32_t key, Ptr<City>& row) const { return TryFindUnique(key, row); }
    Ptr<City> FindClosestById(std::int32_t key, bool selectLower = true) const
    {
        return FindClosestUnique(key, selectLower);
    }
    RangeView<City> FindRangeById(std::int32_t min, std::int32_t max, bool ascendant = true) const
    {
        return FindUniqueRange(min, max, ascendant);
    }

    /// All rows in name order.
    RangeView<City> SortByName() const;
    /// The rows named exactly `key`.
    RangeView<City> FindByName(const Text& key) const;
    /// All rows that share the closest name.
    RangeView<City> FindClosestByName(const Text& key, bool selectLower = true) const;
    RangeView<City> FindRangeByName(const Text& min, const Text& max, bool ascendant = true) const;

    static MetaTable CreateMetaTable();

private:
    std::shared_ptr<const Rows> m_byName;
};

class ContainerIndexTable final : public Table<ContainerIndex> {
public:
    using Table::Table;

    const Ptr<ContainerIndex>& FindByuuid(const Text& key) const { return FindUnique(key); }
    bool TryFindByuuid(const Text& key, Ptr<ContainerIndex>& row) const { return TryFindUnique(key, row); }
    Ptr<ContainerIndex> FindClosestByuuid(const Text& key, bool selectLower = true) const
    {
        return FindClosestUnique(key, selectLower);
    }
    RangeView<ContainerIndex> FindRangeByuuid(const Text& min, const Text& max, bool ascendant = true) const
    {
        return FindUniqueRange(min, max, ascendant);
    }

    static MetaTable CreateMetaTable();
};

/// Keyed by "__uuid"; the method names drop one underscore, which C++ reserves.
class VellacadTable final : public Table<Vellacad> {
public:
    using Table::Table;

    const Ptr<Vellacad>& FindBy_uuid(const Text& key) const { return FindUnique(key); }
    bool TryFindBy_uuid(const Text& key, Ptr<Vellacad>& row) const { return TryFindUnique(key, row); }
    Ptr<Vellacad> FindClosestBy_uuid(const Text& key, bool selectLower = true) const
    {
        return FindClosestUnique(key, selectLower);
    }
    RangeView<Vellacad> FindRangeBy_uuid(const Text& min, const Text& max, bool ascendant = true) const
    {
        return FindUniqueRange(min, max, ascendant);
    }

    static MetaTable CreateMetaTable();
};

} // namespace orbisk::qel3v
