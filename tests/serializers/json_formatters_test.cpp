/*
 * Pins down the JSON form of the model types: member order, nulls, dates, escapes and the way raw
 * and typed payloads differ. Most tests write a value with ToJson, compare the exact text and read
 * it back with FromJson, both of which go through JsonSerializer. Others feed hand-written text to
 * the reader to check what it skips, what it fills with start values and what it refuses. One
 * hands the output to Python, so that an independent parser has to agree.
 */
#include "serializers/json/formatters.h"
#include "serializers/json/json_serializer.h"
#include "serializers/json/resolvers.h"
#include "serializers/tables/memory_database.h"
#include "serializers_test.h"

#include <regex>

namespace orbisk::qel3v::test {
namespace {

using namespace testing;

using JsonFormattersTest = SerializersTest;

template <class T>
std::string ToJson(const T& value)
{
    return JsonSerializer::Serialize(value);
}

// T cannot be deduced from the text, so callers name it, usually as a Ptr that can also hold null.
template <class T>
T FromJson(std::string_view text)
{
    return JsonSerializer::Deserialize<T>(text);
}

// A container with a typed payload that mixes set and unset members, non-ASCII letters and quotes
// to be escaped. Several tests compare against its exact values, so a change here reaches their
// expected texts.
Ptr<ContainerOf<Vellacad>> School()
{
    auto school = std::make_shared<Vellacad>();
    school->uuid_ = "5b2e";
    school->etag_ = "";
    school->name = "Школа №1 \"Сонях\"";
    school->currencies = std::vector<Text>{"dmd", std::nullopt};
    school->texture = std::make_shared<Texture>(Texture{2, 1, "t-9"});
    school->sv = 3;

    auto container = std::make_shared<ContainerOf<Vellacad>>();
    container->url = "https://school.invalid/containers/5b2e/";
    container->owner = "https://school.invalid/users/olena/";
    container->perm = "PUBLIC";
    container->created = DateTime(2017, 10, 11, 13, 28, 38, DateTimeKind::Utc);
    // A tick is 100 ns, so 1230 ticks are 123 microseconds and appear as .0001230 in the seven
    // written digits.
    container->last_modified = DateTime(2020, 4, 30, 8, 0, 1, DateTimeKind::Utc).AddTicks(1230);
    container->payload = std::make_shared<PayloadOf<Vellacad>>(PayloadOf<Vellacad>{41, school});
    return container;
}

TEST_F(JsonFormattersTest, ACityIsAnObjectOfAllItsMembers)
{
    auto city = std::make_shared<City>();
    city->Id = 200;
    city->Name = "Oslo";
    // Both numbers are exact in binary, so text and comparison need no tolerance.
    city->Coord = std::make_shared<City::GeoPosition>(City::GeoPosition{10.75, -59.5});

    const std::string text = ToJson(city);

    EXPECT_EQ(text, R"({"id":200,"name":"Oslo","country":null,"coord":{"lon":10.75,"lat":-59.5}})");
    const auto back = FromJson<Ptr<City>>(text);
    EXPECT_EQ(back->Id, 200);
    EXPECT_EQ(back->Name, "Oslo");
    EXPECT_EQ(back->Country, std::nullopt);
    EXPECT_EQ(back->Coord->Lat, -59.5);

    city->Coord = nullptr;
    // An unset member is written as null rather than left out.
    EXPECT_THAT(ToJson(city), EndsWith(R"("coord":null})"));
    EXPECT_EQ(FromJson<Ptr<City>>(ToJson(city))->Coord, nullptr);
}

TEST_F(JsonFormattersTest, NullIsAbsentAndAnEmptyObjectHasTheStartValues)
{
    // Null gives no object at all, while the empty object further down gives one whose members
    // keep their start values.
    EXPECT_EQ(FromJson<Ptr<Vellacad>>("null"), nullptr);
    EXPECT_EQ(ToJson(Ptr<Vellacad>()), "null");

    const auto school = FromJson<Ptr<Vellacad>>(" { } ");
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->uuid_, std::nullopt);
    EXPECT_EQ(school->currencies, std::nullopt);
    EXPECT_EQ(school->texture, nullptr);
    EXPECT_EQ(school->sv, 0);
}

TEST_F(JsonFormattersTest, AnEmptyTextIsNotAnAbsentOne)
{
    const auto index = FromJson<Ptr<ContainerIndex>>(R"({"uuid":"","etag":null})");
    EXPECT_EQ(index->uuid, "");
    EXPECT_EQ(index->etag, std::nullopt);
    EXPECT_EQ(ToJson(index), R"({"uuid":"","etag":null})");
}

TEST_F(JsonFormattersTest, APlainContainerPutsItsPayloadFirstAndItsComputedMembersLast)
{
    auto container = std::make_shared<Container>();
    container->url = "https://school.invalid/containers/c1/";
    container->owner = "https://school.invalid/users/taras/";
    container->payload = std::make_shared<Payload>();
    container->payload->type = 1;
    // The uneven spacing and the 2.50 would not survive parsing and writing again, so they show
    // that the value is copied as it stands.
    const std::string value = R"({ "a" : [1, 2.50, "x"] , "b":{}})";
    container->payload->value = ToBytes(value);

    const std::string text = ToJson(container);

    EXPECT_THAT(text, StartsWith(R"({"payload":{"type":1,"value":)" + value + R"(},"url":)"));
    // Both come from the last part of an address: "c1" from url and "taras" from owner.
    EXPECT_THAT(text, EndsWith(R"("uuid":"c1","owner_username":"taras"})"));

    // The computed members are worked out again, whatever the text says.
    const std::string altered = std::regex_replace(text, std::regex(R"("uuid":"c1")"), R"("uuid":"other")");
    const auto back = FromJson<Ptr<Container>>(altered);
    EXPECT_EQ(back->uuid(), "c1");
    // Equal to the first text, so the "other" put into the altered one has left no trace.
    EXPECT_EQ(ToJson(back), text);
}

TEST_F(JsonFormattersTest, AContainerWithoutAnAddressCannotBeWritten)
{
    // The url is unset here, and the uuid that would be written is worked out from it.
    EXPECT_THROW(ToJson(std::make_shared<Container>()), InvalidOperationError);
}

TEST_F(JsonFormattersTest, TheRawPayloadKeepsItsValueByteForByteAndSkipsOtherMembers)
{
    // The braces and the escaped quote inside strings must not end a value early, neither in the
    // skipped members nor in the kept one.
    const std::string input =
        R"({"extra":{"deep":[{"x":"}"}]},"value" :  {"k": "v\"}" ,  "n":[ ]},"type":41,"more":[1,{"a":null}]})";
    const auto payload = FromJson<Ptr<Payload>>(input);

    EXPECT_EQ(payload->type, 41);
    // The two spaces before the value are gone, but those inside it stay.
    EXPECT_EQ(ByteView(*payload->value).AsText(), R"({"k": "v\"}" ,  "n":[ ]})");
    // Type comes first again, although the input had it after the value.
    EXPECT_EQ(ToJson(payload), R"({"type":41,"value":{"k": "v\"}" ,  "n":[ ]}})");

    EXPECT_EQ(FromJson<Ptr<Payload>>(R"({"value":"text"})")->type, 0);
    EXPECT_EQ(ToJson(std::make_shared<Payload>()), R"({"type":0,"value":null})");
}

TEST_F(JsonFormattersTest, TheGeneratedPayloadFormatterWritesBase64)
{
    // Fetched straight from the generated resolver, because the default one used by ToJson writes
    // the payload's value as raw JSON.
    const auto& generated = json::JsonQelResolver::Instance().GetFormatterWithVerify<Ptr<Payload>>();
    auto payload = std::make_shared<Payload>(Payload{1, ToBytes(R"({"a":1})")});
    JsonWriter writer;
    generated.Serialize(writer, payload, *JsonSerializer::DefaultResolver());
    // The seven bytes of {"a":1} make two groups of three and one byte left over, hence the two
    // padding signs.
    EXPECT_EQ(writer.Text(), R"({"type":1,"value":"eyJhIjoxfQ=="})");
}

TEST_F(JsonFormattersTest, AGenericContainerEndsWithItsTypedPayload)
{
    const auto container = School();
    const std::string text = ToJson(container);

    EXPECT_THAT(text, StartsWith(R"({"url":"https://school.invalid/containers/5b2e/","etag":null,)"));
    EXPECT_THAT(text, HasSubstr(R"("expire":null,"expire_task":null,"created":"2017-10-11T13:28:38.0000000Z",)"));
    // The typed payload stands last and its value is an ordinary object, unlike the raw bytes of
    // the plain container.
    EXPECT_THAT(text, EndsWith(R"("payload":{"type":41,"value":{"__uuid":"5b2e","__etag":"",)"
                               R"("name":"Школа №1 \"Сонях\"","description":null,"currencies":["dmd",null],)"
                               R"("texture":{"type":2,"sv":1,"uuid":"t-9"},"sv":3}}})"));
    // The generic container does not write the computed members.
    EXPECT_THAT(text, Not(HasSubstr("owner_username")));

    const auto back = FromJson<Ptr<ContainerOf<Vellacad>>>(text);
    EXPECT_EQ(back->expire, std::nullopt);
    // Holds to the tick, so the fraction of a second is not lost on the way.
    EXPECT_EQ(back->last_modified, container->last_modified);
    EXPECT_EQ(back->payload->value->currencies, container->payload->value->currencies);
    EXPECT_EQ(ToJson(back), text);
}

TEST_F(JsonFormattersTest, PythonReadsThePageWeWrite)
{
    auto page = std::make_shared<PaginatedFindOf<Vellacad>>();
    page->count = 2;
    page->next = "https://school.invalid/containers/paginated_find/?page=2";
    // The null entry must keep its place in the list; Python shows it as None.
    page->results = std::vector{School(), Ptr<ContainerOf<Vellacad>>()};
    page->results->front()->expire = DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc);

    const std::string output = Python(R"(
import json, sys
page = json.load(open(sys.argv[1], encoding='utf-8'))
first = page['results'][0]
print(list(page.keys()))
print(list(first.keys())[-1], first['expire'], first['last_modified'])
print(first['payload']['value']['name'], first['payload']['value']['currencies'], page['results'][1])
)",
                                      ToJson(page));

    // The unset etag and previous are still among the keys, and the fraction keeps its trailing
    // zero.
    EXPECT_EQ(output, "['count', 'etag', 'next', 'previous', 'results']\n"
                      "payload 2030-01-01T00:00:00.0000000Z 2020-04-30T08:00:01.0001230Z\n"
                      "Школа №1 \"Сонях\" ['dmd', None] None\n");
}

TEST_F(JsonFormattersTest, UnknownMembersAreSkippedWhereverTheyStand)
{
    // Skipped values hold an "id" and a "name" of their own, which must not leak into the city. In
    // the last text "name" occurs twice, and the later one wins.
    for (const std::string text : {
             R"({"x":1,"id":5,"name":"A"})",
             R"({"id":5,"x":{"id":6,"y":[{"name":"B"}]},"name":"A"})",
             R"({"id":5,"x":[[],{},"\"]",-1.5e3,true,false,null],"name":"A","z":"tail"})",
             R"({"name":"B","id":5,"name":"A"})",
         }) {
        const auto city = FromJson<Ptr<City>>(text);
        EXPECT_EQ(city->Id, 5) << text;
        EXPECT_EQ(city->Name, "A") << text;
    }
}

TEST_F(JsonFormattersTest, MalformedOrHostileTextFails)
{
    // 2147483648 is one more than a 32-bit integer holds, and 1e999 is beyond a double. The errors
    // under "x" sit in an unknown member, so skipping must check the syntax as well.
    for (const std::string text : {
             R"({"id":"5"})",
             R"({"id":5.5})",
             R"({"id":2147483648})",
             R"({"coord":[1,2]})",
             R"([])",
             R"({"id":5,)",
             R"({"id":5})"
             "x",
             R"({"name":"open)",
             R"({"name":"\q"})",
             R"({"x":{"a":1,}})",
             R"({"x":[1 2]})",
             R"({"x":01})",
             R"({"coord":{"lon":1e999}})",
         }) {
        EXPECT_THROW(FromJson<Ptr<City>>(text), FormatError) << text;
    }
    // The brackets are balanced, so it is the depth alone that must be refused, with an error
    // instead of an exhausted stack.
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_THROW(FromJson<Ptr<City>>(deep), FormatError);
}

TEST_F(JsonFormattersTest, EscapesAreReadAndWritten)
{
    const auto index = FromJson<Ptr<ContainerIndex>>(R"({"uuid":"a\u00e9\n\ud83d\ude00\/","etag":"\t"})");
    EXPECT_EQ(index->uuid, "aé\n😀/");
    // Only control characters are escaped again; letters, the emoji and the slash are written as
    // they are.
    EXPECT_EQ(ToJson(index), R"({"uuid":"aé\n😀/","etag":"\t"})");
}

TEST_F(JsonFormattersTest, TheDatabaseHasNoJsonForm)
{
    const auto database = std::make_shared<MemoryDatabase>(nullptr, nullptr, nullptr);
    EXPECT_THROW(ToJson(database), FormatterNotRegisteredError);
    EXPECT_THROW(FromJson<Ptr<MemoryDatabase>>(R"({"CityTable":[]})"), FormatterNotRegisteredError);
    // An empty object names no table, so no formatter is looked up for one; the text above fails
    // as soon as it names CityTable.
    EXPECT_NE(FromJson<Ptr<MemoryDatabase>>("{}"), nullptr);
}

} // namespace
} // namespace orbisk::qel3v::test
