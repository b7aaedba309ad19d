/*
 * Checks versioned JSON objects and the two collections built on them. An object writes its own
 * version but can read older data, and newer data only if the migration table sent along allows
 * each step from its own version up. Fields are described once in a mapping that serves reading
 * and writing, with version limits choosing which of them apply. The payload replaces its content
 * on every read, while the hash table replaces just the buckets named in the data.
 */
#include "core/json/content_payload.h"
#include "core/json/extensions.h"
#include "core/json/json_hat.h"
#include "support/runtime_test.h"

namespace orbisk::qel3 {
namespace {

using namespace testing;

struct Badge : QEL3JsonObject {
    int SerializatorVersion() const override { return 1; }
    std::string UUID() const { return uuid; }

    void MapFields(const JsonFields& fields) override
    {
        fields.Required("uuid", uuid);
        // Up to version 0 the rank is stored under the old key, from version 1 under the new one.
        // Both lines fill the same member, so their ranges must not overlap, or one would
        // overwrite the other.
        fields.Until(0).Optional("old_rank", rank);
        fields.Since(1).Required("rank", rank);
        // A missing or null value leaves the member as it was, whereas OrDefault on the next line
        // resets it. Rereading an object that holds "gold" and 5 from data without both gives
        // "gold" and 3.
        fields.Optional("icon", icon);
        fields.OrDefault("stars", stars, 3);
    }

    std::string uuid;
    int rank = 0;
    std::string icon = "plain";
    int stars = 0;
};

// Has no fields, so its JSON shows only the version and the migration table.
struct Bare : QEL3JsonObject {
    int SerializatorVersion() const override { return 2; }
};

Badge BadgeWith(std::string uuid, int rank = 0)
{
    Badge badge;
    badge.uuid = std::move(uuid);
    badge.rank = rank;
    return badge;
}

using JsonObjectTest = test::RuntimeTest;

TEST_F(JsonObjectTest, ReadsEveryOlderVersionAndWritesItsOwn)
{
    Badge badge;
    std::vector<int> reads;
    badge.OnDeserialized.Add(this, [&](const DeserializedArgs& args) { reads.push_back(args.Number); });

    badge.Deserialize(R"({"sv":1,"uuid":"a","rank":2,"old_rank":9,"icon":"gold","stars":5})");
    EXPECT_EQ(badge.ToJson(), R"({"sv":1,"uuid":"a","rank":2,"icon":"gold","stars":5})");
    EXPECT_EQ(badge.DeserializedVersion(), 1);

    // Version 0 takes 9 from the old key and ignores "rank", whose text would otherwise fail as an
    // int. Writing afterwards uses version 1 and the new key.
    badge.Deserialize(R"({"sv":0,"uuid":"b","rank":"unread","old_rank":9,"icon":null})");
    EXPECT_EQ(badge.ToJson(), R"({"sv":1,"uuid":"b","rank":9,"icon":"gold","stars":3})");
    EXPECT_EQ(badge.DeserializedVersion(), 0);

    Badge copy = badge;
    // A negative version is not read: the fields stay as they were, no error is thrown and no
    // third read is reported.
    copy.Deserialize(R"({"sv":-1})");
    EXPECT_EQ(copy.uuid, "b");
    EXPECT_THAT(reads, ElementsAre(1, 2));
}

TEST_F(JsonObjectTest, NewerDataIsReadOnlyIfItsStepsAllowIt)
{
    // Lists the steps after version 1, the newest that Badge knows. Every step counts: {5, 1}
    // fails although its last step is harmless. Context counts too, as 2 is accepted alone but not
    // after 1.
    const struct {
        std::vector<int> newerSteps;
        bool isReadable;
    } rows[] = {{{1}, true},     {{2}, true},     {{7}, false},    {{1, 3, 4, 0}, true},
                {{1, 2}, false}, {{5, 1}, false}, {{1, 6}, false}, {{7, 1}, false}};

    for (const auto& [newerSteps, isReadable] : rows) {
        JsonObject table{{"0", 0}, {"1", 7}};
        for (const int step : newerSteps)
            table.emplace(std::to_string(table.size()), step);
        const int version = static_cast<int>(table.size()) - 1;
        SCOPED_TRACE(WriteJson(table));

        Badge badge;
        int required = 0;
        badge.OnSerializerVersionOutOfDate.Add(this, [&](const std::type_info& type, int requiredVersion) {
            EXPECT_EQ(type, typeid(Badge));
            required = requiredVersion;
        });
        badge.Deserialize(JsonObject{{"sv", version}, {"mt", table}, {"uuid", "a"}, {"rank", 4}});
        // Refused data changes nothing, and the event names the version that would be needed.
        // Readable newer data fills the fields, yet WasDeserialized stays false for it as well.
        EXPECT_EQ(badge.rank, isReadable ? 4 : 0);
        EXPECT_EQ(badge.DeserializedVersion(), isReadable ? version : 0);
        EXPECT_EQ(required, isReadable ? 0 : version);
        EXPECT_FALSE(badge.WasDeserialized());
    }
    // Newer data without any table is refused like data with a forbidding one.
    EXPECT_EQ(Make<Badge>(R"({"sv":2,"uuid":"a","rank":4})")->rank, 0);
}

TEST_F(JsonObjectTest, AForeignMigrationTableIsNeitherTrustedNorWrittenBack)
{
    Bare object;
    // The table has no entry for the steps it would have to cover, so reading ends at the first
    // gap instead of counting up to the huge version.
    EXPECT_THROW(object.Deserialize(R"({"sv":2147483647,"mt":{"0":0}})"), KeyNotFoundError);

    // The foreign table decides whether version 3 can be read, but writing uses the object's own
    // table.
    object.Deserialize(R"({"sv":3,"mt":{"0":0,"1":1,"2":1,"3":1}})");
    EXPECT_TRUE(object.IsDeserializationAvailable(3));
    EXPECT_EQ(object.ToJson(), R"({"sv":2,"mt":{"0":0,"1":7,"2":7}})");

    using enum SerializatorVersionMigrationType;
    // Each element is the step of the version with its index, so the table has two entries, 0 and
    // 3, while the object's version stays 2.
    object.SetVersionsMigrationTable({Version, MixedExtension});
    EXPECT_EQ(object.ToJson(), R"({"sv":2,"mt":{"0":0,"1":3}})");

    // A copy takes the table along, and what either is given later stays its own.
    Bare copy = object;
    Bare assigned;
    assigned = copy;
    copy.SetVersionsMigrationTable({Version});
    EXPECT_EQ(copy.ToJson(), R"({"sv":2,"mt":{"0":0}})");
    EXPECT_EQ(object.ToJson(), R"({"sv":2,"mt":{"0":0,"1":3}})");
    EXPECT_EQ(assigned.ToJson(), R"({"sv":2,"mt":{"0":0,"1":3}})");
}

// Covers a missing version, a version that is not an integer, a missing required field, a null
// one, and an optional field of the wrong type. Being optional excuses absence, not a bad type.
TEST_F(JsonObjectTest, MalformedDataAndUseAfterDisposalThrow)
{
    Badge badge;
    EXPECT_THROW(badge.Deserialize(R"({"uuid":"a"})"), KeyNotFoundError);
    EXPECT_THROW(badge.Deserialize(R"({"sv":1.0})"), InvalidCastError);
    EXPECT_THROW(badge.Deserialize(R"({"sv":1,"uuid":"a"})"), KeyNotFoundError);
    EXPECT_THROW(badge.Deserialize(R"({"sv":0,"uuid":null})"), InvalidCastError);
    EXPECT_THROW(badge.Deserialize(R"({"sv":0,"uuid":"a","icon":5})"), InvalidCastError);
    EXPECT_FALSE(badge.WasDeserialized());

    badge.Dispose();
    // The text could not be parsed either, so getting this error shows that disposal is checked
    // before parsing.
    EXPECT_THAT([&] { badge.Deserialize("not even JSON"); }, ThrowsMessage<ObjectDisposedError>(HasSubstr("Badge")));
    EXPECT_THROW(badge.ToJson(), ObjectDisposedError);
}

// AsLong rejects 5 because it fits an int. 2147483648 is one above the largest 32-bit int, so it
// passes as a long and fails as an int.
TEST(JsonExtensionsTest, ALongIsAnIntegerThatIsTooBigForAnInt)
{
    EXPECT_THROW(AsLong(Json(5)), InvalidCastError);
    EXPECT_EQ(AsLong(ParseJson("2147483648")), 2147483648);
    EXPECT_THROW(AsInt(ParseJson("2147483648")), InvalidCastError);
}

TEST(ContentPayloadTest, FindsTheFirstMatchAndWritesItsItemsInOrder)
{
    ContentPayload<Badge> payload;
    const auto isRanked = [](const Badge& badge) { return badge.rank > 0; };
    EXPECT_EQ(payload.ToJson(), R"({"sv":0,"content":[]})");
    EXPECT_FALSE(payload.Contains(isRanked));

    const std::vector badges{BadgeWith("a"), BadgeWith("b", 1), BadgeWith("c", 1)};
    const Json json = JsonObject{{"sv", 0}, {"content", ToJsonValue(badges)}};
    // Reading twice must not double the content; the final comparison would show six items instead
    // of three.
    payload.Deserialize(json);
    payload.Deserialize(json);
    EXPECT_EQ(payload.GetItem(isRanked)->uuid, "b");
    EXPECT_EQ(payload.Serialize(), json);
}

// Reads the sizes from the serialized form, so empty buckets and the written key order are checked
// too.
template <class Hat>
std::vector<std::pair<std::string, std::size_t>> BucketSizes(const Hat& hat)
{
    const Json json = hat.Serialize();
    std::vector<std::pair<std::string, std::size_t>> sizes;
    for (const auto& bucket : AsObject(Member(json, "content")))
        sizes.emplace_back(bucket.key(), AsArray(bucket.value()).size());
    return sizes;
}

// The first two characters are read as hex digits, with any other character counting as 0: "ga"
// joins "0a" in p_0a and "ж3" goes to p_03. "3f01" and "3F01" share a bucket but remain separate
// records. Removing the last record leaves an empty bucket behind.
TEST(JsonHATTest, GroupsRecordsByTheirFirstTwoCharacters)
{
    JsonHAT<Badge> hat;
    for (const char* uuid : {"a1", "3f01", "3F01", "0a", "ga", "ж3"})
        EXPECT_TRUE(hat.Add(BadgeWith(uuid, 1))) << uuid;
    // A duplicate is refused and the stored record is kept, hence rank 1 below. Looking up an
    // unknown UUID gives an empty record instead of an error.
    EXPECT_FALSE(hat.Add(BadgeWith("3f01", 2)));
    EXPECT_EQ(hat["3f01"].rank, 1);
    EXPECT_EQ(hat["ga"].uuid, "ga");
    EXPECT_EQ(hat["3f02"].uuid, "");

    EXPECT_TRUE(hat.Remove("a1"));
    EXPECT_FALSE(hat.Remove("a1"));
    // Length is counted in characters, so the Cyrillic letter is too short although it takes two
    // bytes in UTF-8.
    for (const char* tooShort : {"", "3", "ж"})
        EXPECT_FALSE(hat.Add(BadgeWith(tooShort, 1)) || hat.Remove(tooShort) || hat[tooShort].rank != 0) << tooShort;
    EXPECT_THAT(BucketSizes(hat), ElementsAre(Pair("p_03", 1), Pair("p_0a", 2), Pair("p_3f", 2), Pair("p_a1", 0)));
}

TEST(JsonHATTest, ReadingReplacesOnlyTheBucketsThatItNames)
{
    JsonHAT<std::shared_ptr<Badge>> hat;
    for (const char* uuid : {"12old", "34kept"})
        hat.Add(Make<Badge>(BadgeWith(uuid)));
    // Only p_12 is a valid bucket key here; the others are skipped before their values are looked
    // at, since 1 is no array. Bucket p_34 is not named and keeps its record.
    hat.Deserialize(R"({"sv":0,"content":{"p_12":[{"sv":0,"uuid":"12new"}],"p_AB":1,"p_":1,"p_123":1}})");
    EXPECT_TRUE(hat["12new"] && hat["34kept"] && !hat["12old"]);
    EXPECT_THAT(BucketSizes(hat), ElementsAre(Pair("p_12", 1), Pair("p_34", 1)));
}

} // namespace
} // namespace orbisk::qel3
