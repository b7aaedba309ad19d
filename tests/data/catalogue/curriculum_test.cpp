/*
 * Tests how a curriculum is read, indexed, timed, cached and replaced. Many tests use the demo
 * server: loading the list gives its default entry a curriculum, and the subjects, loaded
 * separately, supply the names and the tree. Trees stay empty until the subjects have come, so the
 * order of the loads matters. Other tests build a CurriculumInfo straight from JSON made by
 * Period, Settings and Document, then change its nodes or settings to see whether lookups follow.
 * The later ones interrupt, repeat or refuse loads and check what the entry still holds.
 */
#include "connection/time/time_source.h"
#include "data/catalogue/catalogue_fixture.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/tasks/task_container.h"
#include "school_server/demo/subjects.h"
#include "support/core/envelopes.h"
#include "support/heap_in_use.h"
#include "support/runtime_test.h"

namespace orbisk::test {

namespace {

using namespace qel3;
using testing::ElementsAre;
namespace demo = school::demo;

constexpr int YEAR = 31'557'600;

JsonObject Period(int number, int goal, JsonArray units = {})
{
    return {{"sv", 0},          {"mt", JsonObject{{"0", 0}}}, {"uid", number},          {"units", units},
            {"period", number}, {"tech_description", ""},     {"goal_experience", goal}};
}

/// An entry that runs `afterAnswer` in the turn in which it has handled its answer.
class InterruptedEntry : public SingleCurriculumData {
public:
    std::function<void(InterruptedEntry&)> afterAnswer;

protected:
    // The base class handles the answer first, so the step meets an entry whose load may still be
    // reading it. The step is taken out before it runs, so the next load of the same entry goes
    // through undisturbed.
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override
    {
        SingleCurriculumData::DoOnLoaded(request, response);
        if (const auto step = std::exchange(afterAnswer, nullptr))
            step(*this);
    }
};

class CurriculumTest : public CatalogueFixture {
protected:
    ICurriculums& List() { return *General().Curriculums(); }

    // The start lies three periods and 1000 seconds back, so the fourth period is running; without
    // the 1000 seconds its boundary would fall exactly on now. Members in `changes` replace those
    // of the same name: max_value 2, for example, narrows the range from 1 to 11 down to 1 to 2.
    JsonObject Settings(const JsonObject& changes = {})
    {
        JsonObject json{{"sv", 0},
                        {"min_value", 1},
                        {"max_value", 11},
                        {"start_date", Server().Now() - 3 * YEAR - 1000},
                        {"duration", YEAR},
                        {"general_name_format", "{period}. {general_name}"},
                        {"general_name", LocalizedString("Grade").Serialize()},
                        {"special_names", JsonArray()}};
        for (const auto& change : changes)
            json[change.key()] = change.value();
        return json;
    }

    /// Geography in the periods 1, 2 and 5, as version 0.
    JsonObject Document()
    {
        // The periods stand in the order 5, 1, 2, and tests rely on it: writing and Children keep
        // this order, while the search for neighbouring periods has to go by number.
        const JsonObject subject{{"sv", 0},
                                 {"mt", JsonObject{{"0", 0}}},
                                 {"uid", 20},
                                 {"periods", JsonArray{Period(5, 200), Period(1, 100), Period(2, 150)}},
                                 {"subject_id", +school::GEOGRAPHY},
                                 {"tech_description", ""}};
        return {{"sv", 0},
                {"mt", JsonObject{{"0", 0}, {"1", 3}}},
                {"uid", 30},
                {"subjects", JsonArray(1, subject)},
                {"tech_name", "x"},
                {"tech_description", ""},
                {"min_uid", 1},
                {"max_uid", 99},
                {"period_settings", Settings()}};
    }

    void ServeList(int version, bool isDefaultActive, const JsonArray& content = {})
    {
        const JsonObject entry{
            {"sv", 0}, {"tech_name", "default"}, {"uuid", demo::CURRICULUM}, {"active", isDefaultActive}};
        AnswerNext(
            "curriculums_",
            FoundText({Envelope("list", JsonObject{{"sv", version}, {"default", entry}, {"content", content}})}));
    }
};

TEST_F(CurriculumTest, TheSchoolsCurriculumHasSubjectsTargetsAndPeriodNames)
{
    ASSERT_TRUE(Load(List()));
    const auto curriculum = List().Default()->Curriculum()->Payload();
    const auto geography = curriculum->Item(school::GEOGRAPHY);
    EXPECT_EQ(geography->NodeName(), "12");
    EXPECT_TRUE(curriculum->GetSubjectsTree().empty());
    // A period asked for before the subjects are there is grouped again once they are.
    EXPECT_TRUE(curriculum->GetSubjectsTreeByPeriod(7).empty());

    ASSERT_TRUE(Load(*General().Subjects()));
    EXPECT_EQ(geography->NodeName(), "Geography");
    EXPECT_EQ(geography->GlobalTargetExperience(6), 600);
    EXPECT_EQ(curriculum->GetPeriodSettings().Item(6, "en"), "Year 6");
    EXPECT_EQ(curriculum->GetPeriodSettings().Item(6, "uk"), "Клас 6");

    const auto subject = [&](int id) { return General().Subjects()->Item(id)->Payload(); };
    EXPECT_THAT(curriculum->GetSubjectsTree().at(subject(school::MATHEMATICS)),
                ElementsAre(subject(school::ARITHMETIC), subject(school::GEOMETRY), subject(school::ALGEBRA)));
    // Asked twice because the second answer may come from what the first one grouped; children
    // added again would show up as duplicates. Arithmetic is in the whole tree but not in period
    // 7.
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_THAT(curriculum->GetSubjectsTreeByPeriod(7).at(subject(school::MATHEMATICS)),
                    ElementsAre(subject(school::GEOMETRY), subject(school::ALGEBRA)));
    }
    EXPECT_THROW(curriculum->GetSubjectsTreeByPeriod(12), KeyNotFoundError);
}

TEST_F(CurriculumTest, AnOldDocumentIsWrittenBackAsTheNewVersion)
{
    JsonObject document = Document();
    // Nearly every node leaves its description empty; one that does not keeps it.
    JsonObject& subject = AsObject(AsArray(document["subjects"]).front());
    subject["tech_description"] = "geography's";
    AsObject(AsArray(subject["periods"]).back())["tech_description"] = "the second's";
    const auto curriculum = Make<CurriculumInfo>(Json(document));
    const auto second = curriculum->SubItems()[0]->Item(2);
    EXPECT_EQ(second->TechDescription(), "the second's");
    EXPECT_EQ(curriculum->SubItems()[0]->Item(1)->TechDescription(), "");

    // Turns the input into the expected output once the curriculum has been read from it. Writing
    // raises the version to 1 and adds max_current_uid, here 1 like min_uid, while the periods
    // keep their order.
    document["sv"] = 1;
    document["max_current_uid"] = 1;
    EXPECT_EQ(curriculum->Copy()->ToJson(), WriteJson(document));
    // Reading into an object that already has a description must clear it when the new one is
    // empty. If empty text were simply skipped, "the second's" would survive here.
    PeriodInfo again = *second;
    again.Deserialize(Json(Period(2, 150)));
    EXPECT_EQ(again.TechDescription(), "");
}

// Children joins the units of the periods and leaves out the periods themselves. Period 5 comes
// first in the document and gives Maps and Rivers, period 1 has no units, period 2 gives Seas.
// Sorting by number would put Seas first.
TEST_F(CurriculumTest, ASubjectsChildrenAreTheUnitsOfItsPeriodsInTheirOrder)
{
    const auto unit = [](int uid, const char* name) {
        return JsonObject{{"sv", 0},
                          {"mt", JsonObject{{"0", 0}}},
                          {"uid", uid},
                          {"task_uids", JsonArray()},
                          {"name", LocalizedString(name).Serialize()},
                          {"description", LocalizedString("").Serialize()}};
    };
    JsonObject document = Document();
    JsonObject& subject = AsObject(AsArray(document["subjects"]).front());
    subject["periods"] = JsonArray{Period(5, 200, JsonArray{unit(50, "Maps"), unit(51, "Rivers")}), Period(1, 100),
                                   Period(2, 150, JsonArray{unit(52, "Seas")})};
    const auto curriculum = Make<CurriculumInfo>(Json(document));
    std::vector<std::string> names;
    for (const auto& child : curriculum->SubItems()[0]->Children())
        names.push_back(child->NodeName());
    EXPECT_THAT(names, ElementsAre("Maps", "Rivers", "Seas"));
}

// Both rows claim version 1, one above what Period writes. A table entry of 1 for that version
// lets the period be read, so Number is 4; with an entry of 7 it is passed over without an
// exception and Number is the smallest int.
TEST_F(CurriculumTest, APeriodOfANewerVersionIsReadOnlyIfItsTableAllowsIt)
{
    const struct {
        JsonObject changes;
        int number;
    } rows[] = {
        {{{"sv", 1}, {"mt", JsonObject{{"0", 0}, {"1", 1}}}}, 4},
        {{{"sv", 1}, {"mt", JsonObject{{"0", 0}, {"1", 7}}}}, std::numeric_limits<int>::min()},
    };
    for (const auto& row : rows) {
        JsonObject json = Period(4, 100);
        for (const auto& change : row.changes)
            json[change.key()] = change.value();
        EXPECT_EQ(As<PeriodInfo>(Json(json)).Number(), row.number) << WriteJson(json);
    }
}

/// Without a school beside it: its threads would allocate while the heap is counted.
using CurriculumMemoryTest = RuntimeTest;

// Measures the cost of a period as a difference: both documents have the same 500 subjects and
// differ in having 1 or 11 periods in each, so the fixed cost of the curriculum and its subjects
// drops out.
TEST_F(CurriculumMemoryTest, APeriodIsHeldInAFewWords)
{
    // What a period adds: a large school's curriculum has one for each subject in each period, over a hundred thousand.
    constexpr int SUBJECTS = 500;
    const auto document = [&](int periods) {
        const JsonObject settings{{"sv", 0},
                                  {"min_value", 1},
                                  {"max_value", 11},
                                  {"start_date", 0},
                                  {"duration", YEAR},
                                  {"general_name_format", "{period}. {general_name}"},
                                  {"general_name", LocalizedString("Grade").Serialize()},
                                  {"special_names", JsonArray()}};
        JsonArray subjects;
        for (int id = 0; id < SUBJECTS; ++id) {
            JsonArray nodes;
            for (int period = 1; period <= periods; ++period)
                nodes.push_back(Period(period, 100));
            subjects.push_back(JsonObject{{"sv", 0},
                                          {"mt", JsonObject{{"0", 0}}},
                                          {"uid", 1000 + id},
                                          {"periods", std::move(nodes)},
                                          {"subject_id", id},
                                          {"tech_description", ""}});
        }
        return Json(JsonObject{{"sv", 1},
                               {"mt", JsonObject{{"0", 0}, {"1", 3}}},
                               {"uid", 1},
                               {"subjects", std::move(subjects)},
                               {"tech_name", "x"},
                               {"tech_description", ""},
                               {"min_uid", 1},
                               {"max_uid", 9999},
                               {"period_settings", settings},
                               {"max_current_uid", 1}});
    };
    // The growth is computed while the curriculum is still alive, before the local is destroyed.
    // The JSON is built by the caller beforehand, so its memory is in both readings and cancels
    // out.
    const auto held = [&](const Json& json) {
        const std::int64_t before = HeapBytesInUse();
        const auto curriculum = Make<CurriculumInfo>(json);
        EXPECT_EQ(std::ssize(curriculum->SubItems()), SUBJECTS);
        return HeapBytesInUse() - before;
    };
    const Json one = document(1);
    const Json eleven = document(11);
    // Ten more periods in each of 500 subjects are 5000 more periods, so a difference of 480,000
    // bytes would come to exactly the limit of 96.
    const std::int64_t perPeriod = (held(eleven) - held(one)) / (10 * SUBJECTS);
    // About 250 bytes when each was an object of its own.
    EXPECT_LE(perPeriod, 96);
}

// Item gives the first node of a subject in list order. The nodes change here in three ways: the
// whole curriculum is read again, the list is set, and one node is read in place. A lookup kept
// from before would be wrong after each.
TEST_F(CurriculumTest, TheFirstNodeOfASubjectIsFoundAlsoOnceTheNodesAreReadAgainOrReplaced)
{
    JsonObject document = Document();
    const JsonObject geography = AsObject(AsArray(document["subjects"]).front());
    const auto node = [&](int uid, int subject) {
        JsonObject json = geography;
        json["uid"] = uid;
        json["subject_id"] = subject;
        return json;
    };
    document["subjects"] = JsonArray{geography, node(21, school::GEOGRAPHY), node(22, school::HISTORY)};
    const auto curriculum = Make<CurriculumInfo>(Json(document));
    const auto at = [&](std::size_t index) { return curriculum->SubItems().at(index); };
    EXPECT_EQ(curriculum->Item(school::GEOGRAPHY), at(0));
    EXPECT_EQ(curriculum->Item(school::HISTORY), at(2));
    EXPECT_EQ(curriculum->Item(999), nullptr);

    document["subjects"] = JsonArray{node(22, school::HISTORY), node(21, school::GEOGRAPHY)};
    curriculum->Deserialize(Json(document));
    EXPECT_EQ(curriculum->Item(school::GEOGRAPHY), at(1));
    EXPECT_EQ(curriculum->Item(school::HISTORY), at(0));

    curriculum->SetSubItems({at(1)});
    EXPECT_EQ(curriculum->Item(school::HISTORY), nullptr);
    // A node read again in place, now of another subject.
    at(0)->Deserialize(Json(node(21, school::HISTORY)));
    // The list is the same as before and just the node in it has changed, so noticing a new list
    // is not enough to keep Item right.
    EXPECT_EQ(curriculum->Item(school::HISTORY), at(0));
    EXPECT_EQ(curriculum->Item(school::GEOGRAPHY), nullptr);
}

TEST_F(CurriculumTest, ASubjectKnowsItsGapsAlsoInABoundlessRange)
{
    ASSERT_TRUE(Load(*General().Subjects()));
    const auto curriculum = Make<CurriculumInfo>(Json(Document()));
    const SubjectInfo& subject = *curriculum->SubItems()[0];
    // Joins the names of the period before, the one asked for and the one after, with a dash for
    // none. Both neighbours start as null and stay so when the period exists.
    const auto around = [&](int period) {
        SubjectInfo::PeriodPtr before, after;
        const auto found = subject.GetPeriodOrIfNotExistEmptyRangePeriods(period, before, after);
        const auto name = [](const auto& node) { return node ? node->NodeName() : "-"; };
        return name(before) + name(found) + name(after);
    };
    EXPECT_EQ(around(2), "-2-");
    // Period 3 falls between 2 and 5, the nearest by number although 5 stands first in the
    // document. Period 12 is beyond the range and still has 5 before it.
    EXPECT_EQ(around(3), "2-5");
    EXPECT_EQ(around(12), "5--");
    // The target adds up the goals through the period asked for: 100 for period 1 and 150 for
    // period 2 make 250. The 200 of period 5 do not count yet.
    EXPECT_EQ(subject.GlobalTargetExperience(2), 250);
    EXPECT_EQ(curriculum->GetSubjectsByPeriods(true).size(), 11);
    // A period of the range that no node has is listed empty; one beyond it is not listed.
    EXPECT_TRUE(curriculum->GetSubjectsTreeByPeriod(3).empty());
    EXPECT_THROW(curriculum->GetSubjectsTreeByPeriod(12), KeyNotFoundError);

    curriculum->SetPeriodSettings({});
    // Without settings the range has no bounds. A search stepping down from the smallest int would
    // overflow, so the neighbour has to be found from the nodes and not by counting through the
    // range.
    EXPECT_EQ(around(std::numeric_limits<int>::min()), "--1");
    EXPECT_EQ(curriculum->GetSubjectsByPeriods(false).size(), 3);
    EXPECT_TRUE(subject.CanAddSubitem());
    // The range is now 1 to 2 and both numbers have a node, so none is left to add. The node of
    // period 5, outside the range, does not change that.
    curriculum->SetPeriodSettings(As<PeriodSettings>(Settings({{"max_value", 2}})));
    EXPECT_FALSE(subject.CanAddSubitem());
}

// PeriodNodesWalked adds up the period nodes visited over successive calls. The document has eight
// of them, so a first request that went through the whole document would show in the count.
TEST_F(CurriculumTest, APeriodsFirstListWalksOnlyItsOwnNodes)
{
    ASSERT_TRUE(Load(*General().Subjects()));
    JsonObject document = Document();
    const JsonObject geography = AsObject(AsArray(document["subjects"]).front());
    const auto node = [&](int uid, int subject, JsonArray periods) {
        JsonObject json = geography;
        json["uid"] = uid;
        json["subject_id"] = subject;
        json["periods"] = std::move(periods);
        return json;
    };
    // Algebra has period 7 twice.
    document["subjects"] = JsonArray{
        node(21, school::ARITHMETIC, {Period(1, 100), Period(2, 100)}), node(22, school::HISTORY, {Period(3, 100)}),
        node(23, school::GEOMETRY, {Period(3, 100), Period(7, 100)}),
        node(24, school::ALGEBRA, {Period(7, 100), Period(7, 50)}), node(25, school::GEOGRAPHY, {Period(9, 100)})};
    const auto curriculum = Make<CurriculumInfo>(Json(document));
    const auto subject = [&](int id) { return General().Subjects()->Item(id)->Payload(); };
    const auto mathematics = subject(school::MATHEMATICS);

    EXPECT_THAT(curriculum->GetSubjectsTreeByPeriod(7).at(mathematics),
                ElementsAre(subject(school::GEOMETRY), subject(school::ALGEBRA), subject(school::ALGEBRA)));
    // Geometry has period 7 once and Algebra twice, which makes three. Period 2 then adds the one
    // node of Arithmetic, and period 5, which no node has, adds nothing.
    EXPECT_EQ(curriculum->PeriodNodesWalked(), 3);
    EXPECT_THAT(curriculum->GetSubjectsTreeByPeriod(2).at(mathematics), ElementsAre(subject(school::ARITHMETIC)));
    EXPECT_EQ(curriculum->PeriodNodesWalked(), 4);
    EXPECT_TRUE(curriculum->GetSubjectsTreeByPeriod(5).empty());
    EXPECT_EQ(curriculum->PeriodNodesWalked(), 4);

    // Nodes put in place of the read ones are indexed again.
    curriculum->SetSubItems({curriculum->SubItems()[3]});
    EXPECT_THAT(curriculum->GetSubjectsTreeByPeriod(1), testing::IsEmpty());
    EXPECT_THAT(curriculum->GetSubjectsTreeByPeriod(8), testing::IsEmpty());
    EXPECT_EQ(curriculum->PeriodNodesWalked(), 4);
}

TEST_F(CurriculumTest, EachPeriodsTreeIsTheSameAskedAloneOrAfterTheWholeMap)
{
    ASSERT_TRUE(Load(List()));
    ASSERT_TRUE(Load(*General().Subjects()));
    const auto alone = List().Default()->Curriculum()->Payload()->Copy();
    const auto afterMap = alone->Copy();
    // This reference is walked below while the same object is asked for single trees, so
    // GetSubjectsTreeByPeriod must leave the finished map in place; rebuilding it would break the
    // loop.
    const auto& periods = afterMap->GetSubjectsByPeriods(false);
    ASSERT_GT(periods.size(), 1);
    std::size_t grouped = 0;
    for (const auto& [period, subjects] : periods) {
        EXPECT_EQ(alone->GetSubjectsTreeByPeriod(period), afterMap->GetSubjectsTreeByPeriod(period)) << period;
        grouped += subjects.size();
    }
    EXPECT_GT(grouped, 0);
}

TEST_F(CurriculumTest, PeriodsAreTimedAndNamed)
{
    // Period 12 lies one beyond max_value. Its special name makes it valid for Item all the same,
    // while 13, which has none, is refused.
    const JsonObject final = AsObject(PeriodSpecialName(12, "en", "Finals").Serialize());
    auto settings = As<PeriodSettings>(Settings({{"special_names", JsonArray(1, final)}}));

    // Three full periods have passed since the start, so the active one began three durations
    // after it and the next begins after four.
    EXPECT_EQ(settings.ActiveStartDate(), settings.StartDate().AddSeconds(3 * YEAR));
    EXPECT_EQ(settings.NextStartDate(), settings.StartDate().AddSeconds(4 * YEAR));
    EXPECT_EQ(settings.Item(5, "en"), "5. Grade");
    EXPECT_EQ(settings.Item(12, "en"), "Finals");
    settings.SetItem(1, "en", "Starters");
    EXPECT_EQ(settings.Item(1, "en"), "Starters");
    EXPECT_THAT([&] { settings.Item(13, "en"); },
                testing::ThrowsMessage<OutOfRangeError>("x_00007: parameter should be in range 1<=period<=11"));

    // Each row spoils one setting and leaves the others valid, so the exception can be traced to
    // it. Two limits are met closely: max_value 1 equals min_value, and 59 seconds is one short of
    // a minute. Messages are compared whole, double blank included.
    const std::pair<JsonObject, std::string> refusals[] = {
        {{{"max_value", 1}}, "MaxValue can not be less than MinValue or equals it"},
        {{{"duration", 59}}, "PeriodDuration can not be shortest than 1 minute"},
        {{{"start_date", Server().Now() + 1000}}, "ActiveStartDate can not be in future"},
        {{{"general_name_format", "{period}"}},
         "GeneralNameFormat have to contains {general_name} and {period}  substrings"},
        {{{"special_names", JsonArray(2, final)}}, "A period has two special names"},
    };
    for (const auto& refusal : refusals) {
        EXPECT_THAT([&] { As<PeriodSettings>(Settings(refusal.first)); },
                    testing::ThrowsMessage<ArgumentError>(refusal.second));
    }
}

TEST_F(CurriculumTest, AUnitLoadsItsTasksAndFailsOnce)
{
    const auto unit = Make<UnitInfo>();
    std::string events;
    unit->OnLoaded.Add(this, [&] { events += "L"; });
    unit->OnLoadingFailed.Add(this, [&] { events += "F"; });
    unit->OnLoadingProgress.Add(this, [&] { events += "p"; });
    ASSERT_TRUE(Load(*unit));
    EXPECT_EQ(std::exchange(events, ""), "L");

    const std::string europe = demo::TaskUuid("europe");
    unit->SetSubItems({europe, demo::TaskUuid("asia")});
    ASSERT_TRUE(Load(*unit));
    // The first task gives a p. With the second, OnLoaded is raised ahead of the last progress, so
    // a progress handler must be ready to run after the unit has been reported as loaded.
    EXPECT_EQ(std::exchange(events, ""), "pLp");
    EXPECT_EQ(unit->Item(*unit->Item(europe)), europe);
    EXPECT_EQ(unit->Children().size(), 2);

    unit->SetSubItems({"missing", "lost"});
    EXPECT_FALSE(Load(*unit));
    // Lets the other request end as well, since a second failure would otherwise go unseen. Two
    // missing tasks still raise a single F.
    Settle();
    EXPECT_EQ(std::exchange(events, ""), "Fp");

    unit->Load();
    EXPECT_TRUE(unit->Abort());
    Settle();
    EXPECT_EQ(events, "F");
}

TEST_F(CurriculumTest, InactiveEntriesAreSkippedAndEveryBadAnswerEndsTheLoad)
{
    const JsonObject retired{{"sv", 0}, {"tech_name", "retired"}, {"uuid", "gone"}, {"active", false}};
    ServeList(1, true);
    int requiredVersion = 0;
    dynamic_cast<Curriculums&>(List()).OnSerializerVersionOutOfDate.Add(
        this, [&](const std::type_info&, int version) { requiredVersion = version; });
    EXPECT_FALSE(Load(List()));
    EXPECT_EQ(requiredVersion, 1);

    ServeList(0, true, JsonArray(1, retired));
    ASSERT_TRUE(Load(List()));
    // An inactive entry can be found by uuid and by name but is not made ready, and the load
    // succeeds without it. An unknown name gives the default entry, not null.
    EXPECT_EQ(List().GetCurriculumByUUID("gone"), List().Item("retired"));
    EXPECT_FALSE(List().Item("retired")->IsReady());
    EXPECT_EQ(List().Item("unknown"), List().Default());

    AnswerNext("curriculums_", "[]");
    EXPECT_FALSE(Load(List()));
    AnswerNext(demo::CURRICULUM, "{}");
    EXPECT_FALSE(Load(List()));
    EXPECT_EQ(Log().TakeExceptions().size(), 2);
}

TEST_F(CurriculumTest, ACurriculumThatTheListNamesAgainIsDownloadedOnce)
{
    const JsonObject again{{"sv", 0}, {"tech_name", "default"}, {"uuid", demo::CURRICULUM}, {"active", true}};
    ServeList(0, true, JsonArray{again, again});
    ASSERT_TRUE(Load(List()));
    // The uuid is named three times, once as the default and twice in the content, yet one request
    // goes out. The duplicates stay in the content and share one curriculum object, so a change
    // made through one entry is seen through the others.
    EXPECT_EQ(Server().Requests(std::string("containers/") + demo::CURRICULUM).size(), 1u);
    ASSERT_EQ(List().Content().size(), 2u);
    for (const auto& entry : List().Content())
        EXPECT_EQ(entry->Curriculum().get(), List().Default()->Curriculum().get());
}

TEST_F(CurriculumTest, OnlyANewerCurriculumOfTheSameNameReplacesTheHeldOne)
{
    ASSERT_TRUE(Load(List()));
    SingleCurriculumData& entry = *List().Default();
    const auto first = entry.Curriculum();
    ASSERT_TRUE(Load(entry));
    EXPECT_EQ(entry.Curriculum(), first);

    const auto change = [&](const char* key) {
        Server().AdvanceClock(5s);
        Server().Edit(demo::CURRICULUM, [&](school::Container& container) { AsObject(container.value)[key] = "new"; });
    };
    change("tech_description");
    ASSERT_TRUE(Load(entry));
    EXPECT_EQ(entry.Curriculum()->Payload()->TechDescription(), "new");

    change("tech_name");
    // A newer curriculum under another tech_name is refused: the load fails, one exception is
    // logged and the entry keeps what it held.
    EXPECT_FALSE(Load(entry));
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(testing::HasSubstr("e_QEL_00010")));
    EXPECT_NE(entry.Curriculum()->Payload()->TechName(), "new");
}

TEST_F(CurriculumTest, ALoadGivenUpWhileItsAnswerIsReadTakesNothingFromIt)
{
    // A school's curriculum of some hundred kilobytes, as a large school's is read: later than its answer comes.
    Server().Edit(demo::CURRICULUM, [](school::Container& container) {
        AsObject(container.value)["tech_description"] = std::string(100'000, 'x');
    });
    ASSERT_TRUE(Load(List()));
    const auto entry = Make<InterruptedEntry>(List().Default()->Serialize());
    std::string events;
    entry->OnLoaded.Add(this, [&] { events += "L"; });
    entry->OnLoadingFailed.Add(this, [&] { events += "F"; });
    entry->afterAnswer = [](InterruptedEntry& self) { EXPECT_TRUE(self.Abort()); };
    EXPECT_FALSE(Load(*entry));

    // The tree read for the given-up load would end this one early, with the older text.
    Server().AdvanceClock(5s);
    Server().Edit(demo::CURRICULUM,
                  [](school::Container& container) { AsObject(container.value)["tech_description"] = "new"; });
    ASSERT_TRUE(Load(*entry));
    EXPECT_EQ(entry->Curriculum()->Payload()->TechDescription(), "new");
    // The one L belongs to the second load. The load given up raised neither event, unlike that of
    // a UnitInfo, where Abort leads to a failure event.
    EXPECT_EQ(events, "L");
}

TEST_F(CurriculumTest, TheCacheFillsOnlyAListThatHasNothingYet)
{
    ASSERT_TRUE(Load(List()));
    List().StoreCache(Cache());
    EXPECT_FALSE(List().LoadCache(Cache()));

    const auto cached = Make<Curriculums>();
    ASSERT_TRUE(cached->LoadCache(Cache()));
    EXPECT_EQ(cached->Default()->Curriculum()->UUID(), demo::CURRICULUM);

    cached->ClearCache(Cache());
    EXPECT_FALSE(Make<Curriculums>()->LoadCache(Cache()));
    EXPECT_FALSE(cached->Default()->Copy()->LoadCache(Cache()));
}

TEST_F(CurriculumTest, AnEntryWhoseUuidLeadsOutOfTheCacheTouchesNoFile)
{
    std::vector<std::string> touched;
    CachingToolsSet tools;
    // Claims that any file exists, so a missing file cannot be the reason for an entry to stop; a
    // key that got this far would be recorded.
    tools.checker = [&](const std::string& key) {
        touched.push_back(key);
        return true;
    };
    tools.reader = [&](const std::string& key) {
        touched.push_back(key);
        return std::string("{}");
    };
    tools.cleaner = [&](const std::string& key) { touched.push_back(key); };

    // Each of these uuids has a slash or climbs to a parent directory. LoadCache returns false and
    // ClearCache does nothing, before even asking whether a file exists.
    for (const char* uuid : {"../../settings", "a/b", ".."}) {
        const auto entry = Make<SingleCurriculumData>();
        entry->SetUUID(uuid);
        EXPECT_FALSE(entry->LoadCache(tools));
        entry->ClearCache(tools);
    }
    EXPECT_THAT(touched, testing::IsEmpty());
}

} // namespace

} // namespace orbisk::test
