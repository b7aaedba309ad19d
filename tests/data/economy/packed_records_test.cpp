/*
 * Checks PackedRecords, which keeps JSON texts under keys in compressed blocks and writes them out
 * as the members of one object. The tests change the records and a plain list in step, then
 * compare the two by key, by order and by count. Order matters: an ordinary Put of a known key
 * moves the record to the end, while a replacement in place keeps its position. Take gives a
 * snapshot that later changes must not touch, and the size checks make sure that replaced texts
 * are let go of. The remaining tests bound how much memory packing and indexing may use.
 */
#include "data/economy/packed_records.h"
#include "data/economy/packed_text.h"
#include "platform/errors.h"
#include "platform/json/json.h"
#include "support/heap_in_use.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace orbisk::qel3 {

namespace {

/// An envelope of the usual shape, `padding` making it longer.
std::string Envelope(int number, int version = 0, std::size_t padding = 0)
{
    // The number is padded with zeros to 32 digits, as long as a uuid without dashes. Doubled
    // braces are literal ones for fmt, and the Cyrillic word puts multi-byte characters into the
    // packed text.
    return fmt::format(R"({{"uuid":"{:032}","payload":{{"type":8,"value":{{"count":{},"name":"Завдання {}{}"}}}}}})",
                       number, version, number, std::string(padding, 'x'));
}

/// What the records hold, in the order they are written out.
std::vector<std::pair<std::string, std::string>> Written(const PackedRecords::Pieces& pieces)
{
    // WriteTo gives the members without the braces around them, possibly in many pieces. Joining
    // and parsing them proves that the commas, quotes and escapes fit together.
    std::string members;
    pieces.WriteTo([&](std::string_view piece) { members += piece; });
    std::vector<std::pair<std::string, std::string>> records;
    const Json object = ParseJson("{" + members + "}");
    for (const auto& [key, value] : AsObject(object))
        records.emplace_back(std::string(key.data(), key.size()), WriteJson(value));
    return records;
}

/// The same records, each text as the writer of JSON gives it.
std::vector<std::pair<std::string, std::string>> Rewritten(std::vector<std::pair<std::string, std::string>> records)
{
    // Written passes each text through the JSON writer, which may space or escape it differently
    // from the original, so the expected texts have to take the same way before the two are
    // compared.
    for (auto& [key, text] : records)
        text = WriteJson(ParseJson(text));
    return records;
}

/// Records kept beside a plain account of what they should hold.
struct Model {
    // Forgetting the key before appending it makes the list follow the rule for an ordinary Put: a
    // replaced record goes to the end.
    void Put(const std::string& key, const std::string& text)
    {
        records.Put(key, text);
        Forget(key);
        expected.emplace_back(key, text);
    }
    void Erase(const std::string& key)
    {
        records.Erase(key);
        Forget(key);
    }
    void Forget(const std::string& key)
    {
        std::erase_if(expected, [&](const auto& record) { return record.first == key; });
    }

    PackedRecords records;
    std::vector<std::pair<std::string, std::string>> expected;
};

TEST(PackedRecordsTest, EachKeyReadsBackItsLastTextAndTheRecordsAreWrittenAsOneObjectInTheOrderTheyCame)
{
    Model model;
    // Forget scans the whole list, so going through Model::Put here would take quadratic time. The
    // keys are all different, so filling both sides directly gives the same result.
    for (int number = 0; number < 3000; ++number)
        model.records.Put(fmt::format("{:032}", number), Envelope(number));
    for (int number = 0; number < 3000; ++number)
        model.expected.emplace_back(fmt::format("{:032}", number), Envelope(number));
    for (int number = 0; number < 3000; number += 3)
        model.Put(fmt::format("{:032}", number), Envelope(number, 1, number % 50));
    // Erases 600 records: 1, 6, 11 and so on. Some of them, such as 6, were rewritten just above,
    // so old and new records are both removed. With the three added below, 2403 remain.
    for (int number = 1; number < 3000; number += 5)
        model.Erase(fmt::format("{:032}", number));
    // One larger than a block, and keys that JSON has to escape.
    model.Put("large", Envelope(7, 2, 50'000));
    model.Put(R"(a "quoted" \ key)", "[]");
    // An empty key is a key like others, and its text is the JSON of an empty string, two quotes,
    // rather than no text.
    model.Put("", R"("")");
    // Erasing an unknown key changes nothing and does not throw, whereas asking for the text of
    // one does.
    model.Erase("never there");

    EXPECT_EQ(model.records.Count(), model.expected.size());
    for (const auto& [key, text] : model.expected)
        ASSERT_EQ(model.records.Text(key), text) << key;
    EXPECT_FALSE(model.records.Contains(fmt::format("{:032}", 1)));
    EXPECT_THROW(model.records.Text(fmt::format("{:032}", 1)), InvalidOperationError);
    // Take leaves the records as they are; Keys is still expected to list them below.
    EXPECT_EQ(Written(model.records.Take()), Rewritten(model.expected));

    std::vector<std::string> keys = model.records.Keys();
    std::vector<std::string> expectedKeys;
    for (const auto& [key, text] : model.expected)
        expectedKeys.push_back(key);
    // Keys promises no order here, so both lists are sorted before they are compared.
    std::ranges::sort(keys);
    std::ranges::sort(expectedKeys);
    EXPECT_EQ(keys, expectedKeys);

    model.records.Clear();
    EXPECT_TRUE(model.records.IsEmpty());
    EXPECT_TRUE(Written(model.records.Take()).empty());
}

TEST(PackedRecordsTest, WhatIsTakenIsWrittenAsItWasHoweverTheRecordsChangeMeanwhile)
{
    Model model;
    for (int number = 0; number < 500; ++number)
        model.Put(fmt::format("{:032}", number), Envelope(number));
    // The snapshot and the copy of the expected list have to be taken at the same moment, before
    // the loop below starts to replace records.
    const PackedRecords::Pieces taken = model.records.Take();
    const auto before = model.expected;

    // Rewritten often enough that what was replaced is let go of, which repacks every block.
    std::size_t replaced = 0;
    // Replaces the 250 even records 200 times, 50,000 texts in all, while the odd ones stay, so
    // live and dead text lie mixed in the blocks.
    for (int version = 1; version <= 200; ++version) {
        for (int number = 0; number < 500; number += 2) {
            model.Put(fmt::format("{:032}", number), Envelope(number, version));
            replaced += Envelope(number, version).size();
        }
    }
    model.Erase(fmt::format("{:032}", 1));
    model.Put("later", Envelope(9000));

    EXPECT_EQ(Written(taken), Rewritten(before));
    EXPECT_EQ(taken.Count(), before.size());
    EXPECT_EQ(Written(model.records.Take()), Rewritten(model.expected));
    // The total counts each replacing text in full. Were the old versions kept, the packed size
    // would grow with the number of rounds.
    EXPECT_LT(model.records.PackedSize() * 10, replaced) << "what was replaced is still held";
}

TEST(PackedRecordsTest, ATextReplacedInPlaceKeepsItsRecordsPlaceWrittenTakenAndCompacted)
{
    PackedRecords records;
    std::vector<std::pair<std::string, std::string>> expected;
    for (int number = 0; number < 400; ++number) {
        records.Put(fmt::format("{:032}", number), Envelope(number));
        expected.emplace_back(fmt::format("{:032}", number), Envelope(number));
    }
    std::size_t replaced = 0;
    const auto replace = [&](int number, int version) {
        const std::string text = Envelope(number, version, 300);
        records.Put(fmt::format("{:032}", number), text, PackedRecords::Replacing::InPlace);
        // The list is filled in the order of the numbers and a replacement in place moves nothing,
        // so the number is also the index of its record.
        expected[static_cast<std::size_t>(number)].second = text;
        replaced += text.size();
    };
    // The first, the last and a middle record are replaced, as the two ends are where a lost
    // position would show differently. The padding of 300 makes each new text longer than the one
    // it replaces.
    replace(0, 1);
    replace(399, 1);
    replace(200, 1);
    // EachText hands over the texts themselves, without keys or commas, so they are compared
    // exactly and not through the JSON writer.
    const auto eachText = [](const PackedRecords::Pieces& pieces) {
        std::vector<std::string> texts;
        pieces.EachText([&texts](std::string_view text) { texts.emplace_back(text); });
        return texts;
    };
    std::vector<std::string> texts;
    for (const auto& [key, text] : expected)
        texts.push_back(text);
    EXPECT_EQ(Written(records.Take()), Rewritten(expected));
    EXPECT_EQ(eachText(records.Take()), texts);
    EXPECT_EQ(records.Text(fmt::format("{:032}", 200)), Envelope(200, 1, 300));

    // Enough replaced that the records are packed anew.
    for (int version = 2; version < 60; ++version) {
        for (int number = 0; number < 400; number += 7)
            replace(number, version);
    }
    texts.clear();
    for (const auto& [key, text] : expected)
        texts.push_back(text);
    EXPECT_EQ(Written(records.Take()), Rewritten(expected));
    EXPECT_EQ(eachText(records.Take()), texts);
    EXPECT_EQ(records.Count(), 400u);
    EXPECT_LT(records.PackedSize() * 10, replaced) << "what was replaced is still held";
}

TEST(PackedRecordsTest, EnvelopesPackedTogetherHoldFarLessThanPackedOneByOne)
{
    PackedRecords records;
    std::size_t oneByOne = 0;
    for (int number = 0; number < 2000; ++number) {
        records.Put(fmt::format("{:032}", number), Envelope(number));
        // Each text is packed alone here, so what the envelopes have in common is paid for again
        // each time; the records may need at most a third of that.
        oneByOne += PackedText(Envelope(number)).PackedSize();
    }
    EXPECT_LT(records.PackedSize() * 3, oneByOne);
}

/// A task instance's envelope as the server sends it: its own uuids and times, and the texts of one of sixty
/// templates, escaped as they are kept. Sixty such envelopes are more than a block of 16 KB.
std::string InstanceEnvelope(int number)
{
    // The seed depends on the number alone, so a call with the same number rebuilds the same
    // envelope. The test relies on this when it reads records back without having kept the
    // originals. Unsigned arithmetic wraps round by definition.
    std::uint64_t seed = 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(number + 1);
    const auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    const auto hex = [&] { return fmt::format("{:016x}{:016x}", next(), next()); };
    // Seeded by the number modulo 60, so envelopes 17 and 77 share their texts although their
    // uuids differ.
    std::uint64_t words = 0x2545F4914F6CDD1DULL * static_cast<std::uint64_t>(number % 60 + 1);
    std::string local;
    for (int letter = 0; letter < 40; ++letter) {
        words = words * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top five bits give 0 to 31, so the letters run from U+0430 to U+044F. They are
        // written as six-character escapes, with a space at every seventh place: 35 letters and 5
        // spaces.
        local += letter % 7 == 6 ? " " : fmt::format("\\u{:04X}", 0x0430 + (words >> 59));
    }
    // Each call of hex moves the generator on, so a value used in both the url and the uuid has to
    // be kept.
    const std::string uuid = hex();
    return fmt::format(
        R"({{"url":"https://school.example:8443/containers/{0}/","uuid":"{0}","name":"task_{1}",)"
        R"("perm":"PUBLIC_SERVER_SIDE_ONLY","owner":"https://school.example:8443/users/olena/",)"
        R"("created":"2026-12-{2:02}T22:{3:02}:{4:02}.{5:06}Z","last_modified":"2026-12-{2:02}T22:{3:02}:{4:02}.{5:06}Z",)"
        R"("payload":{{"type":8,"value":{{"sv":1,"rewards":["{6}","{7}"],"subtasks":[],"name":{{"sv":0,)"
        R"("default":"Task {8}","dict":{{"uk":"{9}","en":"Task {8}","ru":"{9}"}}}},"description":{{"sv":0,)"
        R"("default":"Do task {8} well.","dict":{{"uk":"{9}{9}","en":"Do task {8} well.","ru":"{9}{9}"}}}},)"
        R"("icon_name":"music-notes","hidden":false,"check":"","capacity":1,"constraints":["ONCE_PER_USER"],)"
        R"("count":0,"status":"FAILED","template":"{10}","template_owner":"rhythm_drum"}}}},"notify_users":[],)"
        R"("etag":"{11}","size":999,"cache_max_age":86400,"watchdogs":null}})",
        uuid, number, 1 + number % 28, number % 60, (number * 7) % 60, (number * 7919) % 1'000'000, hex(), hex(),
        number % 60, local, hex(), hex().substr(0, 13));
}

TEST(PackedRecordsTest, ManyEnvelopesPackInLargerBlocksAndEachStillReadsBack)
{
    // In blocks of 16 KB, what the envelopes of one template share packed once a block again: these took 0.20 of their
    // text so, and a large school keeps 50 MB of such text.
    PackedRecords records;
    std::size_t plain = 0;
    for (int number = 0; number < 6000; ++number) {
        const std::string envelope = InstanceEnvelope(number);
        plain += envelope.size();
        records.Put(fmt::format("{:032}", number), envelope);
    }
    EXPECT_LT(static_cast<double>(records.PackedSize()) / static_cast<double>(plain), 0.185);
    // Takes the first, the last and two records between them, so that blocks from both ends and
    // the middle are unpacked.
    for (const int number : {0, 17, 3000, 5999})
        EXPECT_EQ(records.Text(fmt::format("{:032}", number)), InstanceEnvelope(number));
}

TEST(PackedRecordsTest, RecordsUnderUuidsAreIndexedByTheUuidsBytes)
{
    // The caches' records are a large school's task instances and rewards, each under its uuid: indexed by the uuid's
    // text, each of these took 173 bytes.
    std::vector<std::string> keys;
    // Both multipliers are odd, and multiplying by an odd number modulo 2^64 never maps two
    // numbers to one, so the 4000 keys of 32 hex digits are all different.
    for (int number = 0; number < 4000; ++number)
        keys.push_back(fmt::format("{:016x}{:016x}", 0x9E3779B97F4A7C15ULL * static_cast<unsigned>(number + 1),
                                   0xD1B54A32D192ED03ULL * static_cast<unsigned>(number + 7)));
    // Measured after the keys are built, so that the test's own strings do not count towards the
    // records.
    const std::int64_t before = test::HeapBytesInUse();
    PackedRecords records;
    for (const std::string& key : keys)
        records.Put(key, "0");
    const std::int64_t held = test::HeapBytesInUse() - before;
    EXPECT_LT(held / 4000, 140);
    EXPECT_EQ(records.Text(keys[17]), "0");
    // Lookup, erasing and counting must still work by the key's text, whatever form the index
    // keeps it in.
    records.Erase(keys[17]);
    EXPECT_FALSE(records.Contains(keys[17]));
    EXPECT_EQ(records.Count(), 3999u);
}

} // namespace

} // namespace orbisk::qel3
