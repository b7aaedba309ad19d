/*
 * Reads and writes database images and derives changed databases from existing ones. On reading,
 * ReadHeader finds the segments and ReadTable decodes one per table; on writing, AppendRows adds
 * segments to a body and Build puts the header in front. ImmutableBuilder computes a new row list,
 * sorts it and swaps in a new database that shares the other two tables. Key lookups rely on rows
 * sorted by key, which MakeTable and AppendRows establish.
 */
#include "serializers/tables/memory_database.h"

#include "platform/text/type_name.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/tables/table_database_resolver.h"

#include <algorithm>
#include <map>
#include <ostream>

namespace orbisk::qel3v {
namespace {

template <class Row>
using Rows = std::vector<Ptr<Row>>;

// The offset counts from the start of the body, not of the image. Both fields are 64-bit, so the
// sum of two int32 values cannot overflow.
struct Segment {
    std::int64_t offset;
    std::int64_t length;
};

/// Table name to segment, and the header's length in bytes.
std::pair<std::map<std::string, Segment, std::less<>>, std::size_t> ReadHeader(ByteView image)
{
    MsgPackReader reader(image);
    // The transparent comparison lets ReadTable look up a table name without building a
    // std::string.
    std::map<std::string, Segment, std::less<>> header;
    const std::uint32_t count = reader.ReadMapHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name(reader.ReadStringSegment());
        // Testing the type before ReadArrayHeader lets the error name the table.
        if (reader.TryReadNil() || reader.NextType() != MsgPackType::Array)
            throw InvalidOperationError("The header of table " + name + " is not an [offset, length] pair");
        if (reader.ReadArrayHeader() != 2)
            throw InvalidOperationError("The header of table " + name + " is not an [offset, length] pair");
        const std::int64_t offset = reader.ReadInt32();
        const std::int64_t length = reader.ReadInt32();
        // If a name is repeated, its last segment wins.
        header.insert_or_assign(std::move(name), Segment{offset, length});
    }
    // The body starts right after the map, so the bytes consumed so far are the header's length.
    return {std::move(header), reader.Consumed()};
}

// Must run before rows are sorted or merged, because both dereference every row. The message
// reads, for example, "An absent row in the changes of cities".
template <class Row>
void RequireRows(const Rows<Row>& rows, std::string_view where)
{
    if (std::any_of(rows.begin(), rows.end(), [](const Ptr<Row>& row) { return !row; }))
        throw ArgumentError(fmt::format("An absent row in {} of {}", where, RowKey<Row>::TABLE));
}

// Gives null both for a name not in the header and for a segment that holds nil; the table made
// from it is then empty. Rows keep their order in the image and are not sorted here, so an image
// must already hold them in key order, as AppendRows writes them.
template <class Row>
std::shared_ptr<const Rows<Row>> ReadTable(const std::map<std::string, Segment, std::less<>>& header, ByteView body,
                                           const MsgPackOptions& options)
{
    const auto found = header.find(RowKey<Row>::TABLE);
    if (found == header.end())
        return nullptr;
    const auto [offset, length] = found->second;
    // The sign tests come first, so the cast only sees a sum that is not negative. In a body of
    // 100 bytes, offset 90 with length 10 ends at 100 and passes; length 20 ends at 110 and
    // throws.
    if (offset < 0 || length < 0 || static_cast<std::uint64_t>(offset + length) > body.size()) {
        throw OutOfRangeError(fmt::format("Table {} lies at {} to {}, outside the body of {} bytes", RowKey<Row>::TABLE,
                                          offset, offset + length, body.size()));
    }
    const ByteView segment = body.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    auto rows = MsgPackSerializer::Deserialize<List<Ptr<Row>>>(segment, options);
    if (!rows)
        return nullptr;
    // Later code, such as SortByKey, dereferences rows without testing them.
    if (std::any_of(rows->begin(), rows->end(), [](const Ptr<Row>& row) { return !row; }))
        throw FormatError(fmt::format("Table {} holds a nil row", RowKey<Row>::TABLE));
    return std::make_shared<const Rows<Row>>(std::move(*rows));
}

// The sort is stable, so rows with equal keys keep the order they were given in: keys 3, 1, 3
// become 1, the first 3, the second 3.
template <class Row>
void SortByKey(Rows<Row>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const Ptr<Row>& a, const Ptr<Row>& b) {
        return RowKey<Row>::Compare(RowKey<Row>::Of(*a), RowKey<Row>::Of(*b)) < 0;
    });
}

// Sorts before the rows become const and shared, since a table's array is not changed after that.
template <class TableType, class Row>
Ptr<TableType> MakeTable(Rows<Row> rows)
{
    SortByKey(rows);
    return std::make_shared<TableType>(std::make_shared<const Rows<Row>>(std::move(rows)));
}

// Marks positions first and copies afterwards, so indexes stay valid while keys are looked up, and
// repeated or unknown keys do no harm. Removing 2, 9 and 2 from rows 1, 2, 3 marks index 1 alone
// and leaves 1, 3 in order.
template <class Row>
Rows<Row> WithoutKeys(const Table<Row>& table, const std::vector<typename RowKey<Row>::Key>& keys)
{
    std::vector<bool> removed(static_cast<std::size_t>(table.Count()));
    for (const auto& key : keys) {
        if (const auto index = sorted::Find(*table.Array(), &RowKey<Row>::Of, &RowKey<Row>::Compare, key))
            removed[*index] = true;
    }
    Rows<Row> kept;
    for (std::size_t i = 0; i < removed.size(); ++i) {
        if (!removed[i])
            kept.push_back((*table.Array())[i]);
    }
    return kept;
}

// Gives the changes with new keys first, then the table's rows with their replacements. Rows 1, 2,
// 3 changed by a new 2 and a 5 give 5, 1, new 2, 3, so the result is not sorted; ReplaceAll must
// sort it.
template <class Row>
Rows<Row> Merged(const Table<Row>& table, const Rows<Row>& changes)
{
    RequireRows(changes, "the changes");
    std::vector<Ptr<Row>> replacements(static_cast<std::size_t>(table.Count()));
    Rows<Row> result;
    for (const Ptr<Row>& row : changes) {
        if (const auto index =
                sorted::Find(*table.Array(), &RowKey<Row>::Of, &RowKey<Row>::Compare, RowKey<Row>::Of(*row)))
            replacements[*index] = row;
        else
            result.push_back(row);
    }
    for (std::size_t i = 0; i < replacements.size(); ++i)
        result.push_back(replacements[i] ? replacements[i] : (*table.Array())[i]);
    return result;
}

} // namespace

MemoryDatabase::MemoryDatabase(ByteView databaseBinary, bool /*internString*/,
                               std::shared_ptr<const MsgPackResolver> formatterResolver)
{
    const auto [header, headerLength] = ReadHeader(databaseBinary);
    const ByteView body = databaseBinary.subspan(headerLength);
    // Compression matches what AppendRows writes with. Without a resolver argument, the default
    // options keep their own.
    MsgPackOptions options = MsgPackSerializer::DefaultOptions().WithCompression(MsgPackCompression::Lz4Block);
    if (formatterResolver)
        options = options.WithResolver(std::move(formatterResolver));
    m_cities = std::make_shared<CityTable>(ReadTable<City>(header, body, options));
    m_index = std::make_shared<ContainerIndexTable>(ReadTable<ContainerIndex>(header, body, options));
    m_schools = std::make_shared<VellacadTable>(ReadTable<Vellacad>(header, body, options));
}

// Null arguments become tables without rows, so other methods can dereference the members without
// a test.
MemoryDatabase::MemoryDatabase(Ptr<CityTable> cities, Ptr<ContainerIndexTable> index, Ptr<VellacadTable> schools)
    : m_cities(cities ? std::move(cities) : std::make_shared<CityTable>(nullptr)),
      m_index(index ? std::move(index) : std::make_shared<ContainerIndexTable>(nullptr)),
      m_schools(schools ? std::move(schools) : std::make_shared<VellacadTable>(nullptr))
{}

ImmutableBuilder MemoryDatabase::ToImmutableBuilder() const
{
    // Copies the three table pointers, not the rows, so the builder does not depend on the
    // lifetime of this object.
    return ImmutableBuilder(std::make_shared<MemoryDatabase>(*this));
}

DatabaseBuilder MemoryDatabase::ToDatabaseBuilder() const
{
    // The builder uses the default resolver, even if this database was read with another one.
    DatabaseBuilder builder;
    // Empty tables are appended too, so the header names all three. The arrays are dereferenced,
    // so even an empty table must have one.
    builder.Append(*m_cities->Array()).Append(*m_index->Array()).Append(*m_schools->Array());
    return builder;
}

ValidateResult MemoryDatabase::Validate() const
{
    // The three tables add their findings to one result.
    ValidateResult result;
    m_cities->ValidateUnique(result);
    m_index->ValidateUnique(result);
    m_schools->ValidateUnique(result);
    return result;
}

// The returned pointer shares ownership, so the table may outlive the database it came from.
std::shared_ptr<const ITable> MemoryDatabase::GetTable(const MemoryDatabase& db, std::string_view tableName)
{
    if (tableName == RowKey<City>::TABLE)
        return db.m_cities;
    if (tableName == RowKey<ContainerIndex>::TABLE)
        return db.m_index;
    if (tableName == RowKey<Vellacad>::TABLE)
        return db.m_schools;
    return nullptr;
}

const MetaDatabase& MemoryDatabase::GetMetaDatabase()
{
    // Built on the first call and kept. The names repeat those that GetTable accepts and must
    // change with them.
    static const MetaDatabase meta{
        {"cities", CityTable::CreateMetaTable()},
        {"ContainerIndex", ContainerIndexTable::CreateMetaTable()},
        {"Vellacads", VellacadTable::CreateMetaTable()},
    };
    return meta;
}

// The database must not be null: the changing methods dereference it.
ImmutableBuilder::ImmutableBuilder(Ptr<const MemoryDatabase> memory) : m_current(std::move(memory)) {}

void ImmutableBuilder::ReplaceAll(std::vector<Ptr<City>> rows)
{
    // Checked before m_current is assigned, so a throw leaves the builder at its previous
    // database.
    RequireRows(rows, "the new rows");
    m_current = std::make_shared<MemoryDatabase>(MakeTable<CityTable>(std::move(rows)),
                                                 m_current->GetContainerIndexTable(), m_current->GetVellacadTable());
}

void ImmutableBuilder::ReplaceAll(std::vector<Ptr<ContainerIndex>> rows)
{
    RequireRows(rows, "the new rows");
    m_current = std::make_shared<MemoryDatabase>(
        m_current->GetCityTable(), MakeTable<ContainerIndexTable>(std::move(rows)), m_current->GetVellacadTable());
}

void ImmutableBuilder::ReplaceAll(std::vector<Ptr<Vellacad>> rows)
{
    RequireRows(rows, "the new rows");
    m_current = std::make_shared<MemoryDatabase>(m_current->GetCityTable(), m_current->GetContainerIndexTable(),
                                                 MakeTable<VellacadTable>(std::move(rows)));
}

void ImmutableBuilder::RemoveCity(const std::vector<std::int32_t>& keys)
{
    // Rows that remain go through ReplaceAll, which makes a new database even if no key matched.
    ReplaceAll(WithoutKeys(*m_current->GetCityTable(), keys));
}

void ImmutableBuilder::RemoveContainerIndex(const std::vector<Text>& keys)
{
    ReplaceAll(WithoutKeys(*m_current->GetContainerIndexTable(), keys));
}

void ImmutableBuilder::RemoveVellacad(const std::vector<Text>& keys)
{
    ReplaceAll(WithoutKeys(*m_current->GetVellacadTable(), keys));
}

void ImmutableBuilder::Diff(const std::vector<Ptr<City>>& rows)
{
    // An absent row makes Merged throw before ReplaceAll is reached, so the current database
    // stays.
    ReplaceAll(Merged(*m_current->GetCityTable(), rows));
}

void ImmutableBuilder::Diff(const std::vector<Ptr<ContainerIndex>>& rows)
{
    ReplaceAll(Merged(*m_current->GetContainerIndexTable(), rows));
}

void ImmutableBuilder::Diff(const std::vector<Ptr<Vellacad>>& rows)
{
    ReplaceAll(Merged(*m_current->GetVellacadTable(), rows));
}

// A null resolver leaves m_options empty, and AppendRows then takes the default options at each
// call.
DatabaseBuilder::DatabaseBuilder(std::shared_ptr<const MsgPackResolver> resolver)
{
    if (resolver) {
        m_options = MsgPackSerializer::DefaultOptions()
                        .WithCompression(MsgPackCompression::Lz4Block)
                        .WithResolver(std::move(resolver));
    }
}

// Takes the rows by value, so sorting leaves the caller's vector as it was. All checks come before
// m_body and m_header change, so a rejected table leaves the builder as it was.
template <class Row>
DatabaseBuilder& DatabaseBuilder::AppendRows(std::vector<Ptr<Row>> rows)
{
    if (std::any_of(m_header.begin(), m_header.end(),
                    [](const Entry& entry) { return entry.name == RowKey<Row>::TABLE; }))
        throw InvalidOperationError(fmt::format("TableName is already appended in builder. TableName: {} Type:{}",
                                                RowKey<Row>::TABLE, FullTypeName(typeid(Row))));
    RequireRows(rows, "the rows");
    SortByKey(rows);
    const MsgPackOptions options =
        m_options ? *m_options : MsgPackSerializer::DefaultOptions().WithCompression(MsgPackCompression::Lz4Block);
    const Bytes segment = MsgPackSerializer::Serialize(List<Ptr<Row>>(std::move(rows)), options);
    // Keeps every offset and length within int32. A body of 2147483000 bytes cannot take a segment
    // of 1000, as the sum exceeds 2147483647.
    if (m_body.size() + segment.size() > static_cast<std::size_t>(INT32_MAX))
        throw ArgumentError("A database image holds at most 2 GiB");
    // Taken before the segment is inserted, so it is where the segment starts. Segments of 120 and
    // 80 bytes get the pairs [0, 120] and [120, 80].
    const auto offset = static_cast<std::int32_t>(m_body.size());
    m_body.insert(m_body.end(), segment.begin(), segment.end());
    m_header.push_back({std::string(RowKey<Row>::TABLE), offset, static_cast<std::int32_t>(segment.size())});
    return *this;
}

DatabaseBuilder& DatabaseBuilder::Append(const std::vector<Ptr<City>>& rows)
{
    return AppendRows(rows);
}

DatabaseBuilder& DatabaseBuilder::Append(const std::vector<Ptr<ContainerIndex>>& rows)
{
    return AppendRows(rows);
}

DatabaseBuilder& DatabaseBuilder::Append(const std::vector<Ptr<Vellacad>>& rows)
{
    return AppendRows(rows);
}

// Offsets count from the start of the body, so the header's size does not affect them. The builder
// is left unchanged, and more tables can be appended after a call.
Bytes DatabaseBuilder::Build() const
{
    MsgPackWriter writer;
    writer.WriteMapHeader(static_cast<std::uint32_t>(m_header.size()));
    for (const Entry& entry : m_header) {
        writer.WriteString(entry.name);
        writer.WriteArrayHeader(2);
        writer.WriteInt32Fixed(entry.offset);
        writer.WriteInt32Fixed(entry.length);
    }
    // The body follows the map with no framing of its own; the reader finds it by the header's
    // length.
    writer.WriteRaw(m_body);
    return writer.Release();
}

void DatabaseBuilder::WriteToStream(std::ostream& stream) const
{
    // The whole image is built in memory before it is written; a failed write shows in the
    // stream's state.
    const Bytes image = Build();
    stream.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

// Matches only the row lists, not the rows themselves, whose formatter the list asks the chain
// for. Null lets the next resolver answer.
std::unique_ptr<FormatterBase> TableDatabaseResolverGetFormatterHelper::GetFormatter(const std::type_info& type)
{
    if (type == typeid(List<Ptr<City>>))
        return std::make_unique<MsgPackListFormatter<Ptr<City>>>();
    if (type == typeid(List<Ptr<ContainerIndex>>))
        return std::make_unique<MsgPackListFormatter<Ptr<ContainerIndex>>>();
    if (type == typeid(List<Ptr<Vellacad>>))
        return std::make_unique<MsgPackListFormatter<Ptr<Vellacad>>>();
    return nullptr;
}

const TableDatabaseResolver& TableDatabaseResolver::Instance()
{
    static const TableDatabaseResolver instance;
    return instance;
}

const FormatterBase* TableDatabaseResolver::Make(const TypeRequest& request) const
{
    return TableDatabaseResolverGetFormatterHelper::GetFormatter(request.type).release();
}

} // namespace orbisk::qel3v
