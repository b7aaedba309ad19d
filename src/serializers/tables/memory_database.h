#pragma once

#include "serializers/msgpack/msgpack_formatting.h"
#include "serializers/tables/tables.h"

#include <iosfwd>

namespace orbisk::qel3v {

class DatabaseBuilder;
class ImmutableBuilder;

/// An immutable database of cities, the container index and schools. Changes make new databases, which share the
/// unchanged tables with this one. Any number of threads may read it at once.
///
/// The image: one MessagePack map of table name to [offset, length] (int32 in their five-byte form), then the body,
/// the tables' row arrays back to back; an array of 64 bytes or more is stored LZ4-compressed as extension 99.
class MemoryDatabase {
public:
    /// Reads an image with `formatterResolver`, or the serializer's default resolver. A missing table is empty; other
    /// names are ignored. Throws InvalidOperationError for a header value that is not a pair, OutOfRangeError for a
    /// segment outside the body, FormatError for malformed rows. `internString` is accepted for callers that pass it:
    /// strings here are values, so there is nothing to share between rows.
    explicit MemoryDatabase(ByteView databaseBinary, bool internString = true,
                            std::shared_ptr<const MsgPackResolver> formatterResolver = nullptr);
    /// Absent tables are empty.
    MemoryDatabase(Ptr<CityTable> cities, Ptr<ContainerIndexTable> index, Ptr<VellacadTable> schools);

    const Ptr<CityTable>& GetCityTable() const { return m_cities; }
    const Ptr<ContainerIndexTable>& GetContainerIndexTable() const { return m_index; }
    const Ptr<VellacadTable>& GetVellacadTable() const { return m_schools; }

    ImmutableBuilder ToImmutableBuilder() const;
    /// Builds an image of this database.
    DatabaseBuilder ToDatabaseBuilder() const;
    /// Lists every row whose primary key came before in its table.
    ValidateResult Validate() const;

    /// "cities", "ContainerIndex" or "Vellacads", exactly; none for any other name.
    static std::shared_ptr<const ITable> GetTable(const MemoryDatabase& db, std::string_view tableName);
    static const MetaDatabase& GetMetaDatabase();

private:
    Ptr<CityTable> m_cities;
    Ptr<ContainerIndexTable> m_index;
    Ptr<VellacadTable> m_schools;
};

/// Makes changed copies of a database; the one it started from, and every one it made, stay as they were.
/// One thread at a time.
class ImmutableBuilder {
public:
    explicit ImmutableBuilder(Ptr<const MemoryDatabase> memory);

    void ReplaceAll(std::vector<Ptr<City>> rows);
    void ReplaceAll(std::vector<Ptr<ContainerIndex>> rows);
    void ReplaceAll(std::vector<Ptr<Vellacad>> rows);
    /// Keys that are not there are ignored.
    void RemoveCity(const std::vector<std::int32_t>& keys);
    void RemoveContainerIndex(const std::vector<Text>& keys);
    void RemoveVellacad(const std::vector<Text>& keys);
    /// Adds rows with new keys and replaces those with existing keys (the last given wins).
    void Diff(const std::vector<Ptr<City>>& rows);
    void Diff(const std::vector<Ptr<ContainerIndex>>& rows);
    void Diff(const std::vector<Ptr<Vellacad>>& rows);

    Ptr<const MemoryDatabase> Build() const { return m_current; }

private:
    Ptr<const MemoryDatabase> m_current;
};

/// Writes a database image, one table at a time. One thread at a time.
class DatabaseBuilder {
public:
    DatabaseBuilder() = default;
    explicit DatabaseBuilder(std::shared_ptr<const MsgPackResolver> resolver);

    /// Sorts the rows by key and adds their table. Throws InvalidOperationError for a table added before, and
    /// ArgumentError for an absent row.
    DatabaseBuilder& Append(const std::vector<Ptr<City>>& rows);
    DatabaseBuilder& Append(const std::vector<Ptr<ContainerIndex>>& rows);
    DatabaseBuilder& Append(const std::vector<Ptr<Vellacad>>& rows);

    /// The same image at every call.
    Bytes Build() const;
    void WriteToStream(std::ostream& stream) const;

private:
    template <class Row>
    DatabaseBuilder& AppendRows(std::vector<Ptr<Row>> rows);

    struct Entry {
        std::string name;
        std::int32_t offset;
        std::int32_t length;
    };

    std::optional<MsgPackOptions> m_options;
    std::vector<Entry> m_header;
    Bytes m_body;
};

/// Answers the row arrays of the three tables.
class TableDatabaseResolverGetFormatterHelper {
public:
    static std::unique_ptr<FormatterBase> GetFormatter(const std::type_info& type);
};

} // namespace orbisk::qel3v
