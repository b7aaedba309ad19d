/*
 * Writes and reads payloads and the in-memory database as JSON objects, member by member. Both
 * readers take the members in whatever order they come, skip unknown names and build the result
 * from what they found. Both writers put names and punctuation out as raw text, so the order of
 * their calls is what makes the JSON valid. A null pointer and a JSON null stand for each other.
 */
#include "serializers/json/formatters.h"

#include "core/log/debugger.h"
#include "platform/text/type_name.h"
#include "serializers/tables/memory_database.h"

namespace orbisk::qel3v::json {

void RawPayloadFormatter::Serialize(JsonWriter& writer, const Ptr<Payload>& value, const JsonResolver&) const
{
    if (!value)
        return writer.WriteNull();
    writer.WriteRaw(R"({"type":)");
    writer.WriteInt64(value->type);
    writer.WriteRaw(R"(,"value":)");
    // The bytes must already be JSON text. Type 3 with a value of [1,2] gives
    // {"type":3,"value":[1,2]}.
    if (value->value)
        writer.WriteRaw(ByteView(*value->value).AsText());
    else
        writer.WriteNull();
    writer.WriteEndObject();
}

Ptr<Payload> RawPayloadFormatter::Deserialize(JsonReader& reader, const JsonResolver&) const
{
    if (reader.ReadIsNull())
        return nullptr;
    reader.ReadIsBeginObjectWithVerify();
    auto payload = std::make_shared<Payload>();
    int count = 0;
    // If a name comes twice, the later one wins.
    while (!reader.ReadIsEndObjectWithSkipValueSeparator(count)) {
        const std::string_view name = reader.ReadPropertyNameSegmentRaw();
        if (name == "type") {
            payload->type = reader.ReadInt32();
        } else if (name == "value") {
            // The segment is a view, so its bytes are copied into the payload, which may outlive
            // the reader's text.
            const ByteView bytes = reader.ReadNextBlockSegment();
            payload->value.emplace(bytes.begin(), bytes.end());
        } else {
            reader.ReadNextBlock();
        }
    }
    qel3::Debugger::DeepLog(fmt::format("Loaded payload type : {}, with bytes: {}", payload->type,
                                        payload->value ? TypeName(typeid(Bytes)) : ""));
    return payload;
}

namespace {

// The key carries its own punctuation: the first one opens the object, the later ones begin with a
// comma. A further table must therefore be written between the first call and WriteEndObject.
template <class Table>
void WriteTable(JsonWriter& writer, std::string_view key, const Ptr<Table>& table, const JsonResolver& resolver)
{
    writer.WriteRaw(key);
    resolver.GetFormatterWithVerify<Ptr<Table>>().Serialize(writer, table, resolver);
}

} // namespace

void MemoryDatabaseFormatter::Serialize(JsonWriter& writer, const Ptr<MemoryDatabase>& value,
                                        const JsonResolver& resolver) const
{
    if (!value)
        return writer.WriteNull();
    WriteTable(writer, R"({"CityTable":)", value->GetCityTable(), resolver);
    WriteTable(writer, R"(,"ContainerIndexTable":)", value->GetContainerIndexTable(), resolver);
    WriteTable(writer, R"(,"VellacadTable":)", value->GetVellacadTable(), resolver);
    writer.WriteEndObject();
}

Ptr<MemoryDatabase> MemoryDatabaseFormatter::Deserialize(JsonReader& reader, const JsonResolver& resolver) const
{
    if (reader.ReadIsNull())
        return nullptr;
    Ptr<CityTable> cities;
    Ptr<ContainerIndexTable> index;
    Ptr<VellacadTable> schools;
    reader.ReadIsBeginObjectWithVerify();
    int count = 0;
    while (!reader.ReadIsEndObjectWithSkipValueSeparator(count)) {
        const std::string_view name = reader.ReadPropertyNameSegmentRaw();
        if (name == "CityTable")
            cities = resolver.GetFormatterWithVerify<Ptr<CityTable>>().Deserialize(reader, resolver);
        else if (name == "ContainerIndexTable")
            index = resolver.GetFormatterWithVerify<Ptr<ContainerIndexTable>>().Deserialize(reader, resolver);
        else if (name == "VellacadTable")
            schools = resolver.GetFormatterWithVerify<Ptr<VellacadTable>>().Deserialize(reader, resolver);
        else
            reader.ReadNextBlock();
    }
    // Tables that were not in the text are still null and reach the constructor that way.
    return std::make_shared<MemoryDatabase>(std::move(cities), std::move(index), std::move(schools));
}

} // namespace orbisk::qel3v::json
