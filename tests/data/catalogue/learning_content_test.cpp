/*
 * Checks how lessons, their previews, relations, tickets and questions are read from the demo
 * school and from hand-written JSON. The server tests fetch lessons page by page through LoadPage
 * and Lesson, then pass them to the shared preview database or ask them for their relation. That
 * database is a singleton keyed by lesson and emptied when another host is selected, so the order
 * of selecting and asking matters. The JSON tests need no lesson from the server: they build a
 * payload, read it, and compare what it writes back.
 */
#include "connection/servers/server_selector.h"
#include "core/files/picture.h"
#include "core/service/constants.h"
#include "data/catalogue/catalogue_fixture.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/catalogue/questions/question_payload.h"
#include "data/catalogue/tutoring/content.h"
#include "data/catalogue/tutoring/content_relation_payload.h"
#include "data/catalogue/tutoring/lessons.h"
#include "data/catalogue/tutoring/lessons_preview_database.h"
#include "data/catalogue/tutoring/ticket_payload.h"

namespace orbisk::test {

namespace {

using namespace qel3;
using testing::ElementsAre;
namespace demo = school::demo;

class LearningContentTest : public CatalogueFixture {
protected:
    using LessonPtr = std::shared_ptr<LessonContainer>;

    std::vector<LessonPtr> LoadPage(int number)
    {
        // Filled by reference from the callback, so Settle must run before the return. The failure
        // handler is empty: a page that does not load comes back as an empty list, not as an
        // error.
        std::vector<LessonPtr> page;
        const auto onLoaded = [&](const ContainersPageLoadedArgs<LessonContainer>& args) { page = args.Page.ToList(); };
        Profile().GetContent()->GetLessons()->All()->LoadPage(number, {this, onLoaded}, {});
        Settle();
        return page;
    }

    LessonPtr Lesson(const std::string& name)
    {
        // Three pages cover the demo list, since the third holds only four of a possible ten. A
        // longer list would need more numbers here, or lessons at its end would not be found.
        for (const int number : {1, 2, 3}) {
            for (const LessonPtr& lesson : LoadPage(number)) {
                if (lesson->Name() == name)
                    return lesson;
            }
        }
        // Throwing ends the test at the missing name; a null result would be dereferenced by the
        // callers.
        throw KeyNotFoundError(name);
    }
};

TEST_F(LearningContentTest, LessonsComeTenAtATimeWithPictureAndSchoolPrice)
{
    SignIn();
    EXPECT_EQ(LoadPage(1).size(), 10);
    EXPECT_EQ(LoadPage(3).size(), 4);

    const auto preview = LessonsPreviewDatabase::Instance().GetPreview(*Lesson("volcanoes_deeper"));
    EXPECT_EQ(preview->Name(), "Volcanoes: a closer look");
    EXPECT_EQ(preview->Price(), 5);
    EXPECT_EQ(preview->Reward(), 20);
    ASSERT_TRUE(Load(*preview->PreviewFile()));
    EXPECT_TRUE(ReadPictureSize(*preview->PreviewFile()->PictureSource()));
    EXPECT_FALSE(Load(*Make<LessonPreviewPicture>("nothing.webp")));

    // The subject is looked up at each call, not stored when the preview is made: the same preview
    // gives null before the subjects are loaded and Geography after.
    EXPECT_EQ(preview->StudySubject(), nullptr);
    ASSERT_TRUE(Load(*General().Subjects()));
    EXPECT_EQ(preview->StudySubject()->Name().Default(), "Geography");
}

TEST_F(LearningContentTest, PreviewsLastUntilAnotherHostIsSelected)
{
    const LessonPtr lesson = Lesson("cells_intro");
    LessonsPreviewDatabase& previews = LessonsPreviewDatabase::Instance();
    const auto first = previews.GetPreview(*lesson);
    const auto select = [](const std::string& host) {
        ServerInfo server;
        server.Name = server.Host = host;
        server.Userdata().Set(Constants::SERVER_INFO_INSTANCE_KEY, host);
        ServerSelector::Instance().AddServer(server);
        return ServerSelector::Instance().Select(server);
    };

    ASSERT_TRUE(select(Server().Host()));
    // Selecting the host that the lesson came from keeps the cache, so the very same preview
    // object is returned.
    EXPECT_EQ(previews.GetPreview(*lesson), first);
    ASSERT_TRUE(select("127.0.0.1:1"));
    EXPECT_NE(previews.GetPreview(*lesson), first);
    EXPECT_THROW(Lessons(), KeyNotFoundError) << "that server names no school";
}

TEST_F(LearningContentTest, ThePreviewsKeptAreThoseOfTheLessonsAskedForLast)
{
    SignIn();
    // One lesson made many by its creation time, a second apart, which tells previews apart as well as the uuid.
    const LessonPtr lesson = Lesson("volcanoes_deeper");
    // Changes and returns the one shared lesson, so an earlier "copy" takes the new time too. Each
    // result has to be used before the next call.
    const auto copy = [&lesson](int number) {
        lesson->SetCreated(DateTime::FromUnixSeconds(1'700'000'000 + number));
        return lesson;
    };
    LessonsPreviewDatabase& previews = LessonsPreviewDatabase::Instance();
    const auto first = previews.GetPreview(*copy(0));
    const auto second = previews.GetPreview(*copy(1));
    // A long list scrolled through, with the first lesson shown again now and then.
    for (int number = 2; number < 720; ++number) {
        // Numbers 2 to 719 are each new, while 0 is asked for again at 20, 40 and so on up to 700.
        // Between two such asks lie 20 other lessons, so with the least recently asked dropped
        // first, a capacity of 21 is enough to keep it. Number 1 is never repeated, and is dropped
        // only if the capacity is below the 720 lessons seen.
        previews.GetPreview(*copy(number));
        if (number % 20 == 0)
            EXPECT_EQ(previews.GetPreview(*copy(0)), first) << number;
        EXPECT_LE(previews.Count(), LessonsPreviewDatabase::CAPACITY);
    }

    // A dropped preview is made anew: another object, but with the same name and reward and a
    // picture that loads again.
    const auto again = previews.GetPreview(*copy(1));
    EXPECT_NE(again, second) << "let go long ago";
    EXPECT_EQ(again->Name(), "Volcanoes: a closer look");
    EXPECT_EQ(again->Reward(), 20);
    ASSERT_TRUE(Load(*again->PreviewFile()));
    EXPECT_TRUE(ReadPictureSize(*again->PreviewFile()->PictureSource()));
}

TEST_F(LearningContentTest, EachLessonVersionHasItsReader)
{
    // Holds both layouts at once, with different values, so the result shows which one a version
    // reads: the flat keys give "Flat" and 12, base_data gives "Nested" and 4.
    Json json = ParseJson(R"({"lang":"uk","name":"Flat","author":"a","subsubject":"12","description":"",
        "preview_container_id":"p","price":7,"publishing_data":{"reward":3,"price_table":{"another school":9}},
        "base_data":{"lang":"en","title":"Nested","author":"a","subject":4,"description":"","preview":"p"}})");
    std::vector<std::string> read;
    for (const int version : {0, 1, 2, 3, 4}) {
        AsObject(json)["sv"] = version;
        const auto lesson = As<LessonPayload>(json);
        read.push_back(fmt::format("{} {} {}", lesson.Name(), lesson.SubjectID(), lesson.Price()));
    }
    // Version 0 reads base_data and has no price; 1 reads nothing and leaves defaults; 2 reads the
    // flat keys without the price, 3 with it; 4, which is unknown, is read like 0. The subject
    // "12" is text yet becomes a number, and the 9 meant for another school is never taken.
    EXPECT_THAT(read, ElementsAre("Nested 4 0", " 0 0", "Flat 12 0", "Flat 12 7", "Nested 4 0"));
}

TEST_F(LearningContentTest, ARelationTellsWhatIsUnlockedAndEndsWithTheSession)
{
    const auto unlocked = Lesson("volcanoes_intro")->ContentRelation();
    const auto locked = Lesson("volcanoes_deeper")->ContentRelation();
    EXPECT_FALSE(Load(*unlocked));
    SignIn();

    ASSERT_TRUE(Load(*unlocked));
    ASSERT_TRUE(Load(*locked));
    EXPECT_FALSE(locked->IsUnlocked());
    EXPECT_TRUE(unlocked->IsUnlocked());
    EXPECT_EQ(unlocked->ViewStatus(), ViewStatusType::Viewed);
    EXPECT_EQ(unlocked->ExperienceRewards()[0].Value(), 10);
    // The relation stays tied to its lesson: setting another uuid has no effect.
    unlocked->SetUUID("other");
    EXPECT_EQ(unlocked->UUID(), demo::LessonUuid("volcanoes_intro"));

    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "payload__type=32"});
    int failures = 0;
    unlocked->Load({}, {this, [&] { ++failures; }});
    // The request must have reached the server before the session breaks, or the test would not
    // cover an answer that is still under way.
    ASSERT_TRUE(RunUntil([&] { return Server().HungCount() == 1; }));
    GetAuth().BreakSession();
    // The held answer is let go only after the break. It must neither bring the relation back nor
    // report a second failure, hence exactly one below.
    Server().ReleaseHung();
    Settle();

    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(unlocked->IsReady());
    EXPECT_FALSE(unlocked->IsUnlocked());
    EXPECT_TRUE(unlocked->ExperienceRewards().empty());
}

TEST_F(LearningContentTest, ATicketKeepsTheKindOfEachConditionsValue)
{
    const std::string text = R"({"sv":0,"event_key":"k","conditions":[)"
                             R"({"sv":0,"field":"a","type":1,"value":79,"comparison_type":1},)"
                             R"({"sv":0,"field":"b","type":2,"value":"x","comparison_type":0},)"
                             R"({"sv":0,"field":"c","type":3,"value":true,"comparison_type":2}],)"
                             R"("type":1020,"target_user":"olena","status":200,)"
                             R"("experience_reward":{"sv":0,"study_subject_id":12,"value":10},)"
                             R"("note":"n","application":"zentor","uuid":"u"})";
    const auto ticket = Make<TicketPayload>(text);
    // Reading again must replace the conditions; if they were appended, the text written back
    // would list six, not three.
    ticket->Deserialize(text);
    // Compared as text, so key order counts too, and each value keeps its kind: 79 a number, "x" a
    // string, true a boolean.
    EXPECT_EQ(ticket->ToJson(), text);
    EXPECT_EQ(ticket->Status(), TicketStatusType::Active);
    EXPECT_EQ(ticket->TheExperienceReward().StudySubjectID(), 12);

    const auto condition = [](int type) {
        return As<EventParamCondition>(
            JsonObject{{"sv", 0}, {"field", "f"}, {"type", type}, {"value", "x"}, {"comparison_type", 0}});
    };
    // The value is always the string "x". An unknown type such as 7 does not fail but writes 0,
    // while type 1 expects a number and throws.
    EXPECT_EQ(Member(condition(7).Serialize(), "value"), 0);
    EXPECT_THROW(condition(1), InvalidCastError);
    EXPECT_THROW(ticket->DeserializeVersion(ParseJson(text), 1), NotImplementedError);
}

TEST_F(LearningContentTest, AnOldQuestionIsSortedAndWrittenInTheNewestForm)
{
    const auto sets = [](std::initializer_list<int> orders) {
        JsonArray list;
        for (const int order : orders) {
            list.push_back(JsonObject{{"sv", 0},
                                      {"text", LocalizedString("t").Serialize()},
                                      {"file", JsonObject{{"sv", 0}, {"type", 0}, {"uuid", ""}}},
                                      {"order", order}});
        }
        return list;
    };
    const auto question = [&](int version, const JsonArray& content) {
        const JsonObject answer{{"sv", 0}, {"content", content}, {"is_right", true}};
        return JsonObject{
            {"sv", version},
            {"type", 1},
            {"content",
             JsonObject{{"sv_depth_1", 0}, {"question", content}, {"sv", 0}, {"answers", JsonArray(1, answer)}}},
            {"userdata", JsonObject{{"k", "v"}}},
            {"study_subjects", JsonArray{4, 5}},
            {"curriculum_nodes", JsonArray()},
            {"language", "uk"}};
    };
    // Version 2 with its parts out of order, in the question and in the answer alike. The expected
    // form is version 3, sorted 0, 1, 2, with the plain "preview" string turned into a
    // "preview_file" object of type 3.
    JsonObject old = question(2, sets({2, 0, 1}));
    old["preview"] = "picture";
    JsonObject expected = question(3, sets({0, 1, 2}));
    expected["preview_file"] = JsonObject{{"sv", 0}, {"type", 3}, {"uuid", "picture"}};

    const auto payload = Make<QuestionPayload>(Json(old));
    // None of these three calls may show in the output: subject 4 is already listed, null adds no
    // key, and there is no curriculum node to remove.
    payload->AddStudySubjectId(4);
    payload->SetSSA(nullptr);
    EXPECT_FALSE(payload->RemoveCurriculumNode(1));
    EXPECT_EQ(payload->ToJson(), WriteJson(expected));

    old["type"] = 2;
    // With type 2 in place of 1, the same content is left out of what is written.
    EXPECT_FALSE(HasKey(Make<QuestionPayload>(Json(old))->Serialize(), "content"));
}

} // namespace

} // namespace orbisk::test
