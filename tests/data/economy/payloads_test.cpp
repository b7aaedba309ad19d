/*
 * Checks how the economy's payloads read JSON of several versions and what they write back. Most
 * tests make a payload from text, ask it a few questions and compare its JSON, including the order
 * of the fields. They also fix how bad input ends: some payloads throw while reading, some only
 * when the bad field is asked for, and others log the fault and keep the old value. Study subjects
 * share a register by id, so creating and linking one changes what others see. Two tests of
 * reading on demand depend on the order of calls, as a description may be written differently once
 * it has been read.
 */
#include "data/economy/items/item_names.h"
#include "data/economy/items/item_payload.h"
#include "data/economy/items/owned_items_table_payload.h"
#include "data/economy/rewards/owned_rewards_table_payload.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/samples.h"
#include "data/economy/shop/lazy_description.h"
#include "data/economy/shop/pay_systems.h"
#include "data/economy/study/experience_table_payload.h"
#include "data/economy/study/skills.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/assigned_tasks_table_payload.h"
#include "data/economy/tasks/done_tasks_table_payload.h"
#include "data/economy/user/credentials_payload.h"
#include "data/economy/user/indexed_info_payload.h"
#include "data/economy/user/private_credentials_payload.h"
#include "platform/device/device_info.h"
#include "platform/errors.h"
#include "support/heap_in_use.h"
#include "support/runtime_test.h"

#include <fmt/format.h>

namespace orbisk::qel3 {

namespace {

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;

class PayloadsTest : public RuntimeTest {};

TEST_F(PayloadsTest, AnOldRewardIsWrittenInTheCurrentVersion)
{
    // Version 0 lacks the last three fields, so their defaults appear in the result: not local,
    // taken by hand and no data. A null action becomes an empty text.
    const auto reward = Make<RewardPayload>(Json(WithTexts(R"({"sv":0,"action":null,"icon_name":"gift"})", {"name"})));
    EXPECT_EQ(reward->ToJson(), R"({"sv":2,"action":"","icon_name":"gift","name":{"sv":0,"default":"name","dict":{}},)"
                                R"("local":false,"take_manually":true,"userdata":[]})");
}

TEST_F(PayloadsTest, RewardDataKeepsItsKeyOrderAndTheLastValue)
{
    const auto reward = Make<RewardPayload>(Json(WithTexts(
        R"({"sv":2,"action":"a","icon_name":"i","local":true,"take_manually":false,"userdata":[
            {"key":"money","value":"1"},{"key":"exp","value":"30"},{"key":"money","value":"2"}]})",
        {"name"})));
    // Both entries for "money" are kept in their places, but each is written with the last value,
    // 2.
    EXPECT_EQ(WriteJson(Member(reward->Serialize(), "userdata")),
              R"([{"key":"money","value":"2"},{"key":"exp","value":"30"},{"key":"money","value":"2"}])");

    // No value removes the key, here "money" with both of its entries. An empty text is a value,
    // so "item" is added below, and "exp" keeps its place when it is changed.
    reward->SetItem(reward->UserDataKeys()[0], std::nullopt);
    reward->SetItem("item", "");
    reward->SetItem("exp", "31");
    // A missing key reads as an empty text, so Item alone cannot tell it from a key that holds
    // one; the list of keys can.
    EXPECT_EQ(reward->Item("money"), "");
    EXPECT_THAT(reward->UserDataKeys(), ElementsAre("exp", "item"));
    EXPECT_THAT(reward->NotUsedReservedUserdataKeys(),
                ElementsAre("money", "exp_id", "skill_id", "skill", "item_type"));
}

TEST_F(PayloadsTest, ARewardsDataHoldsLittleMoreThanItsEntries)
{
    // Every task names its rewards, and a large school holds tens of thousands of them: their data, a few short keys
    // and values, took 480 bytes a reward as a map beside a list of its keys.
    const auto rewards = [](std::string_view userdata, std::vector<std::shared_ptr<RewardPayload>>& made) {
        // The rewards go into the caller's vector, so they are still alive when the heap is
        // measured again. Both runs make 1000 of them, and the difference leaves the cost of the
        // data alone.
        const std::int64_t before = HeapBytesInUse();
        for (int number = 0; number < 1000; ++number)
            made.push_back(Make<RewardPayload>(Json(
                WithTexts(fmt::format(R"({{"sv":2,"action":"","icon_name":"i","local":false,"take_manually":false,)"
                                      R"("userdata":{}}})",
                                      userdata),
                          {"name"}))));
        return HeapBytesInUse() - before;
    };
    std::vector<std::shared_ptr<RewardPayload>> bare;
    std::vector<std::shared_ptr<RewardPayload>> full;
    const std::int64_t withoutData = rewards("[]", bare);
    const std::int64_t withData =
        rewards(R"([{"key":"exp_id","value":"12"},{"key":"exp","value":"20"},{"key":"money","value":"5"}])", full);
    EXPECT_EQ(full.back()->Item("exp"), "20");
    EXPECT_LT((withData - withoutData) / 1000, 260);
}

TEST_F(PayloadsTest, TheUsersTablesReadEntriesOfEveryVersion)
{
    const auto assigned = Make<AssignedTasksTablePayload>(R"({"sv":0,"content":[{"sv":0,"uuid":"a","depth":1},
        {"sv":1,"uuid":"a","depth":0,"template":"t"},{"sv":2,"uuid":"b","depth":0,"template":"u"}]})");
    // "a" is listed at depth 1 and at depth 0 and does not count as a root. "b", found at depth 0
    // only, does, and an unknown uuid does not.
    EXPECT_FALSE(assigned->IsRoot("a"));
    EXPECT_TRUE(assigned->IsRoot("b"));
    EXPECT_FALSE(assigned->IsRoot("c"));
    // This table is only ever read; writing it is refused.
    EXPECT_THROW(assigned->Serialize(), NotImplementedError);

    const auto done = Make<DoneTasksTablePayload>(
        R"({"sv":0,"content":[{"sv":0,"template":"t","instance":"a"},{"sv":1,"instance":"b"}]})");
    // Entries of versions 0 and 1 are both written as version 2, and a template that was not given
    // becomes an empty text.
    EXPECT_EQ(done->ToJson(),
              R"({"sv":0,"content":[{"sv":2,"instance":"a","template":"t"},{"sv":2,"instance":"b","template":""}]})");

    const auto rewards = Make<OwnedRewardsTablePayload>(
        R"({"sv":0,"content":[{"sv":0,"uuid":"r"},{"sv":1,"uuid":"r","id":4,"viewed":false}]})");
    // The highest id is expected to be -1 here, although the second entry has the id 4.
    EXPECT_EQ(rewards->MaxId(), -1);
    // An entry of version 0 carries neither an id nor a viewed mark and reads as -1 and already
    // viewed.
    EXPECT_EQ(std::pair(rewards->Rewards()[0]->Id(), rewards->Rewards()[0]->Viewed()), std::pair(-1, true));
    EXPECT_EQ(std::pair(rewards->Rewards()[1]->Id(), rewards->Rewards()[1]->Viewed()), std::pair(4, false));
}

TEST_F(PayloadsTest, AKeyListedTwiceFailsATable)
{
    // The two entries are identical, and the table still fails: the repeated key is enough,
    // whether or not the values differ.
    EXPECT_THROW(Make<OwnedItemsTablePayload>(
                     R"({"sv":0,"content":[{"sv":0,"uuid":"a","viewed":true},{"sv":0,"uuid":"a","viewed":true}]})"),
                 FormatError);
    EXPECT_THROW(Make<SkillsTablePayload>(R"({"sv":0,"content":[{"skill_id":1,"value":1},{"skill_id":1,"value":2}]})"),
                 FormatError);
    // In a table of version 0 the subject's id alone is the key. Version 1 accepts one subject
    // several times for different games, as the test of totals below shows.
    EXPECT_THROW(Make<ExperienceTablePayload>(
                     R"({"sv":0,"content":[{"study_subject_id":1,"value":1},{"study_subject_id":1,"value":2}]})"),
                 FormatError);
}

TEST_F(PayloadsTest, ItemsAndTheirNameListsKeepTheirForms)
{
    const std::string text =
        R"({"sv":1,"name":{"sv":0,"default":"n","dict":{}},"description":{"sv":0,"default":"d","dict":{}},)"
        R"("object_name":"o","price":5,"unlock_level":2,"category":"c","set":"s","type":"t","visible":true,)"
        R"("conditions":[{"study_subject_id":3,"value":40,"sv":0}]})";
    const auto item = Make<ItemPayload>(text);
    EXPECT_EQ(item->ToJson(), text);
    ItemPayload old;
    // The version passed in decides, not the "sv" in the text: read as version 0, the visible mark
    // and the conditions are ignored though both are present.
    old.DeserializeVersion(ParseJson(text), 0);
    EXPECT_TRUE(!old.VisibleInStore() && old.Conditions().empty());

    EXPECT_EQ(Make<ItemsSetsPayload>(R"({"sv":0,"content":["a"]})")->ToJson(), R"({"sv":0,"content":["a"]})");
    // A list of an unknown version is left empty instead of throwing.
    EXPECT_THAT(Make<ItemsSetsPayload>(R"({"sv":1,"content":["a"]})")->Sets(), ElementsAre());
}

// Makes a subject without linking it. Its parents are given by id and are looked up only when Link
// is called.
StudySubjectPayload::Ptr Subject(int id, const JsonArray& parents = {})
{
    JsonObject json = WithTexts(R"({"sv":1,"icon_name":"i"})", {"name"});
    json["id"] = id;
    json["associated_ids"] = parents;
    return Make<StudySubjectPayload>(Json(json));
}

// GetChildren needs no more of a curriculum than SubItems, whose entries may be empty and
// otherwise answer SubjectId.
struct FakeCurriculum {
    struct Node {
        int id;
        int SubjectId() const { return id; }
    };
    std::vector<std::optional<Node>> nodes;
    const auto& SubItems() const { return nodes; }
};

TEST_F(PayloadsTest, SubjectsLinkIntoATreeThatAReloadUpdates)
{
    const auto root = Subject(1);
    const auto stale = Subject(2, {1, 99});
    const auto other = Subject(3, {1});
    // Linking the same subject twice must not list it twice under its parent. The root itself is
    // never linked, yet it is found as a parent, so making a subject is enough to register it.
    for (const auto& subject : {stale, stale, other})
        subject->Link();
    EXPECT_THAT(stale->Parents(), ElementsAre(root));
    EXPECT_THAT(root->Children(), ElementsAre(stale, other));
    // A parent that does not exist is logged and left out, and the link to the other parent still
    // holds.
    EXPECT_TRUE(Log().Contains("Cannot find subject instance for id = 99"));

    const auto fresh = Subject(2, {1});
    fresh->Link();
    EXPECT_EQ(StudySubjectPayload::GetInstance(2), fresh);
    // The new subject with id 2 takes the place of the old one under the root, but at the end,
    // because it was linked last.
    EXPECT_THAT(root->Children(), ElementsAre(other, fresh));
    // The curriculum decides the order here: 2 comes first, 7 is dropped as it is no child of the
    // root, 3 follows, and the second 2 is not repeated.
    EXPECT_THAT(root->GetChildren(FakeCurriculum{{{{2}}, {{7}}, {{3}}, {{2}}}}), ElementsAre(fresh, other));

    EXPECT_EQ(Subject(-1)->ToJson(), R"({"sv":2,"id":-1,"name":{"sv":0,"default":"name","dict":{}},"icon_name":"i",)"
                                     R"("associated_ids":[],"userdata":{}})");
    EXPECT_EQ(StudySubjectPayload::GetInstance(-1), nullptr);
}

TEST_F(PayloadsTest, ChildrenLinkedAtEveryLoadStayOnceEachInTheOrderOfTheirLastLink)
{
    const auto root = Subject(1);
    std::vector<StudySubjectPayload::Ptr> children;
    for (int id = 2; id <= 6; ++id)
        children.push_back(Subject(id, {1}));
    for (int load = 0; load < 4; ++load) {
        for (const auto& child : children)
            child->Link();
    }
    EXPECT_THAT(root->Children(), ElementsAreArray(children));

    // A reload replaces 3, which moves to the end, and 5, whose new subject belongs elsewhere.
    const auto fresh = Subject(3, {1});
    fresh->Link();
    // The new 5 names no parents, so linking it takes the old 5 away from the root and puts
    // nothing in its place.
    Subject(5)->Link();
    // The right side is built before the assignment, so its indices refer to the old list of 2, 3,
    // 4, 5, 6. The new list holds 2, the new 3, 4 and 6.
    children = {children[0], fresh, children[2], children[4]};
    EXPECT_THAT(root->Children(), ElementsAre(children[0], children[2], children[3], fresh));
    for (int load = 0; load < 3; ++load) {
        for (const auto& child : children)
            child->Link();
    }
    // Linking them again in list order moves the new 3 from the end back to second place.
    EXPECT_THAT(root->Children(), ElementsAreArray(children));
}

TEST_F(PayloadsTest, ASubjectsUserDataIsAnObjectOfTexts)
{
    const auto read = [](std::string_view userdata) {
        JsonObject json = WithTexts(R"({"sv":2,"id":5,"icon_name":"i","associated_ids":[]})", {"name"});
        json["userdata"] = ParseJson(userdata);
        return Make<StudySubjectPayload>(Json(json));
    };
    // A null inside the object reads as an empty text, while a null in place of the whole object
    // is an error, as are lists and values that are not texts.
    EXPECT_EQ(read(R"({"colour":"green","note":null})")->Userdata().RawCopy(),
              ParseJson(R"({"colour":"green","note":""})"));
    for (const char* invalid : {"null", "[]", R"(["a"])", R"({"colour":1})"})
        EXPECT_THROW(read(invalid), InvalidCastError) << invalid;
}

TEST_F(PayloadsTest, OnlyNegativeSubjectsCountTowardsTotals)
{
    JsonArray content;
    for (const auto& [id, value, game] :
         {std::tuple{-1, 10, "A"}, {-1, 5, "B"}, {-2, 1, "A"}, {0, 100, "A"}, {4, 2, "A"}, {4, 6, "A"}})
        content.push_back(JsonObject{{"sv", 0}, {"study_subject_id", id}, {"value", value}, {"game", game}});
    const auto table = Make<ExperienceTablePayload>(Json(JsonObject{{"sv", 1}, {"content", content}}));
    // Adds 10, 5 and 1 from the subjects -1 and -2. Subject 0 does not count, so its 100 would
    // show at once in a wrong total.
    EXPECT_EQ(table->TotalExperience(), 16);
    // The total of one game follows the same rule: 10 + 1 from the negative subjects, without the
    // 100 of subject 0 or the 2 of subject 4.
    EXPECT_EQ(table->Item("A"), 11);
    // Asked for by id, a positive subject does count, over its games: 2 + 6 = 8.
    EXPECT_EQ(table->Item(4), 8);
    EXPECT_EQ(table->Item(4, "A"), 2);
    EXPECT_EQ(table->Item(4, "B"), 0);

    const auto old = Make<ExperienceTablePayload>(R"({"sv":0,"content":[{"study_subject_id":-1,"value":9}]})");
    EXPECT_EQ(old->TotalExperience(), 9);
    // Entries of version 0 name no game. They add to the total but are not found under the empty
    // name.
    EXPECT_EQ(old->Item(""), 0);
}

TEST_F(PayloadsTest, TheIndexKnowsTheHighestDutyInEachSchool)
{
    IndexedInfoPayload info;
    // Nothing has been read yet, so this currency counts as existing without being in the list.
    EXPECT_TRUE(info.IsCurrencyExists(CurrencyInfo::UAH()));
    info.Deserialize(R"({"sv":0,"info":{"first_name":"A","second_name":"B","level":3,"duty_level":203,"duty_string":"",
        "school_uuid":"","school":"","group":"","groups":["6a"],"currencies":["SCH","???"]},
        "no_group_levels":{"a":[203,401],"b":[203],"c":[-5]},
        "school_duties":{"a":{"x":"duty_level_210"},"b":{"x":"duty_level_804","y":"duty_level_1"},"c":{"x":"junk"}}})");
    EXPECT_EQ(info.TargetLevel(), DutyLevel::Pupil);
    // A code that is not known stays in the list as the unknown currency instead of being dropped.
    EXPECT_THAT(info.Currencies(), ElementsAre(CurrencyInfo::SCH(), CurrencyInfo("UNK")));
    // The levels come from two places, and both must be searched: the highest for "a" is 401 among
    // the levels without a group, for "b" 804 among the school duties. The -5 and the "junk" of
    // "c" count as no duty, like a school that is not listed.
    EXPECT_EQ(info.MaxSchoolDutyLevel("a"), DutyLevel::Teacher);
    EXPECT_EQ(info.MaxSchoolDutyLevel("b"), DutyLevel::SchoolOwner);
    EXPECT_EQ(info.MaxSchoolDutyLevel("c"), DutyLevel::Nobody);
    EXPECT_EQ(info.MaxSchoolDutyLevel("d"), DutyLevel::Nobody);
}

TEST_F(PayloadsTest, OldCredentialsTurnTheirLanguageNumberIntoACode)
{
    const std::string common =
        R"("first_name":"A","second_name":"B","is_male":true,"birthdate":"2012-05-06T00:00:00","region":"PL",)";
    for (const auto& [number, code] : {std::pair{"10", "en"}, {"30", "ru"}, {"38", "uk"}}) {
        CredentialsPayload credentials;
        credentials.Deserialize(R"({"sv":0,)" + common + R"("language":)" + number + "}");
        // The second text has no primary language, so the code worked out from the old number must
        // survive this read.
        credentials.Deserialize(R"({"sv":1,)" + common + R"("languages":["de"]})");
        // Adding a language already in the list answers false and leaves a single entry.
        EXPECT_FALSE(credentials.AddLanguage("de"));
        EXPECT_EQ(credentials.ToJson(),
                  R"({"sv":1,)" + common + R"("primary_language":")" + code + R"(","languages":["de"]})");
    }
}

TEST_F(PayloadsTest, CredentialsNeverDisagreeWithThemselves)
{
    CredentialsPayload credentials;
    credentials.SetBirthDateString("2012-05-06T00:00:00");
    // A date that cannot be read must change neither the text nor the parsed date, or the two
    // would disagree.
    EXPECT_THROW(credentials.SetBirthDateString("yesterday"), FormatError);
    EXPECT_EQ(credentials.BirthDateString(), "2012-05-06T00:00:00");
    EXPECT_EQ(credentials.BirthDate(), DateTime(2012, 5, 6));

    EXPECT_EQ(credentials.Region().TwoLetterISORegionName(), "UA");
    credentials.SetRegionTwoLettersIsoCode("pl");
    EXPECT_EQ(credentials.Region().TwoLetterISORegionName(), "PL");
    // Setting an unknown region is accepted; the error comes only when the region is asked for.
    credentials.SetRegionTwoLettersIsoCode("QQ");
    EXPECT_THROW(credentials.Region(), ArgumentError);
}

TEST_F(PayloadsTest, AnInvalidEmailKeepsTheOldOne)
{
    // This class logs a bad address and keeps the old one, where its plain counterpart at the end
    // of the test throws.
    PrivateCredentialsPayloadDebuggingWrapper credentials;
    credentials.Deserialize(R"({"sv":0,"email":""})");
    // Only the bare address is written to JSON; the display name stays available on the object.
    credentials.SetEmailAddress(R"( "Anna K" <anna.k+1@school.example> )");
    for (const char* invalid : {"", "anna", "@a.b", "a@", "a@b@c", "a b@c.d", "a..b@c.d", "a@b\r\nc", "A <a@b.c"})
        credentials.SetEmailAddress(invalid);
    EXPECT_EQ(credentials.ToJson(), R"({"sv":0,"email":"anna.k+1@school.example"})");
    EXPECT_EQ(credentials.Email()->DisplayName, "Anna K");
    EXPECT_TRUE(Log().Contains("e_QEL_00025: invalid e-mail format. Details: null or empty"));

    // Reading stays strict in this class too: an invalid address in the JSON throws, although the
    // empty one read at the start was accepted.
    EXPECT_THROW(credentials.Deserialize(R"({"sv":0,"email":"anna"})"), FormatError);
    EXPECT_THROW(PrivateCredentialsPayload().SetEmailAddress("anna"), FormatError);
}

TEST_F(PayloadsTest, PaySystemsKnowTheirCurrenciesAndPlatforms)
{
    const std::string terms = R"({"sv":0,"commission":5,"tax":0.5,"info_url":"","description":null,"title":7,
                                  "availability":{"android":false,"standalonewindows":true}})";
    // The two keys differ only in case. The lower-case one gives an undefined system that does not
    // support SCH, and the version number between them is not taken for a system.
    const auto systems =
        Make<PaySystemsPayload>(R"({"hollent":)" + terms + R"(,"sv":0,"Hollent":)" + terms + "}")->PaySystems();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0]->Type, PaySystemType::Undefined);
    EXPECT_FALSE(systems[0]->IsCurrencySupported(CurrencyInfo::SCH()));

    const PaySystemInfo& inApp = *systems[1];
    EXPECT_TRUE(inApp.IsCurrencySupported(CurrencyInfo::SCH()));
    EXPECT_FALSE(inApp.IsCurrencySupported(CurrencyInfo::UAH()));
    EXPECT_EQ(inApp.Commission(), 5.0);
    EXPECT_EQ(inApp.Description(), inApp.Description());
    // The title is a number, yet the whole list was read without complaint: the texts are checked
    // only when they are asked for.
    EXPECT_THROW(inApp.Title(), InvalidCastError);

    // Linux follows the availability given for standalone Windows. iOS is not mentioned at all and
    // counts as unsupported, just as Android does with its explicit false.
    for (const auto& [platform, isSupported] :
         {std::pair{PlatformKind::Linux, true}, {PlatformKind::Android, false}, {PlatformKind::IOS, false}}) {
        // The systems were read before this loop, so the platform has to be looked up at each call
        // and not kept from the time of reading.
        DeviceInfo::Instance().platform = platform;
        EXPECT_EQ(inApp.IsSupportedOnCurrentPlatform(), isSupported);
    }
}

TEST_F(PayloadsTest, AShopDescriptionIsReadWhenAskedForAndWrittenBackAsItCame)
{
    // The fields stand in the order and form in which a description writes itself, so the text can
    // be expected unchanged even after it has been read and written anew.
    const std::string written = fmt::format(
        R"({{"sv":2,"name":{},"description":{},"detailed_description":{},"number":4,"icon_name":"i","texture":null}})",
        LocalizedString("Compass").ToJson(), LocalizedString("Finds north").ToJson(),
        LocalizedString("A brass compass").ToJson());
    // A null shows the difference: unread it is written back as null, but once asked for it
    // becomes an empty description and is written as one.
    const struct {
        std::string text, name, afterReading;
    } cases[] = {{written, "Compass", written},
                 {"null", ComplexDescription().Name().Default(), ComplexDescription().ToJson()}};
    for (const auto& [text, name, afterReading] : cases) {
        // Two objects are needed, because calling Get on one changes what it writes afterwards.
        LazyDescription unread;
        unread.Deserialize(ParseJson(text));
        EXPECT_EQ(WriteJson(unread.Serialize()), text);

        LazyDescription read;
        read.Deserialize(ParseJson(text));
        EXPECT_EQ(read.Get()->Name().Default(), name);
        // Both calls must give the same object, so the text is read once and the result kept.
        EXPECT_EQ(read.Get(), read.Get());
        EXPECT_EQ(WriteJson(read.Serialize()), afterReading);
    }
    // One that cannot be read fails each time it is asked for, rather than once and then as empty.
    LazyDescription unreadable;
    unreadable.Deserialize(7);
    EXPECT_THROW(unreadable.Get(), InvalidCastError);
    EXPECT_THROW(unreadable.Get(), InvalidCastError);
    // A failed reading leaves the source in place, so the 7 is still written back as it came.
    EXPECT_EQ(WriteJson(unreadable.Serialize()), "7");
}

} // namespace

} // namespace orbisk::qel3
