/*
 * Drives the shop's lessons and tickets pages against a demo school server, from the request a
 * page sends to the labels, pictures and rows that the pupil sees. Each fixture opens the
 * services, signs the pupil in and loads a small scene; a test then fills a row or moves the
 * scroll bar, waits for the outcome and counts the requests in the server's log. Faults make
 * chosen requests fail or hang, and must be added before the action that sends them. WaitUntil
 * waits for something that has to happen, while RunFor leaves time for something that must not.
 */
#include "app_services/app_services.h"
#include "connection/servers/server_selector.h"
#include "core/containers/json_container.h"
#include "core/paging/paginable_downloader.h"
#include "core/service/constants.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/catalogue/tutoring/lesson_payload.h"
#include "data/catalogue/tutoring/lesson_preview.h"
#include "data/catalogue/tutoring/lessons_preview_database.h"
#include "data/catalogue/tutoring/ticket_payload.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/shell/controller/hub_screens.h"
#include "hub/shop/tutoring/tutoring_lessons.h"
#include "hub/shop/tutoring/tutoring_tickets.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/wire/fault.h"
#include "school_server/wire/http_message.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace orbisk::test {
namespace {

namespace demo = school::demo;
using school::Fault;

/// A copy of `container` with members of its payload's value replaced, as another user could have written it.
template <class Container>
std::shared_ptr<Container> Edited(const Container& container, const std::function<void(boost::json::object&)>& edit)
{
    // The edit is made on the serialized form, so the original, which a row may still show, keeps
    // its values. A missing payload or value makes `at` throw, which ends the test there.
    Json json = container.Serialize();
    edit(json.at("payload").at("value").as_object());
    auto copy = Make<Container>();
    copy->Deserialize(json);
    return copy;
}

TEST(TicketStatusLookTest, EachStatusHasItsTextAndColourAndAnUnknownOneNone)
{
    const struct {
        int status;
        const char* key;
        QColor color;
    } rows[] = {
        {0, "ticket_status_undefined_key", QColor(0, 110, 190)},
        {100, "ticket_status_preparing_key", QColor(0, 110, 190)},
        {200, "ticket_status_active_key", QColor(110, 50, 160)},
        {300, "ticket_status_success_key", QColor(0, 160, 80)},
        {400, "ticket_status_abandoned_key", QColor(255, 0, 0)},
        {500, "ticket_status_failed_key", QColor(255, 0, 0)},
        {600, "ticket_status_canceled_key", QColor(255, 0, 0)},
    };
    for (const auto& row : rows) {
        const auto look = LookOfTicketStatus(row.status);
        ASSERT_TRUE(look) << row.status;
        EXPECT_STREQ(look->key, row.key);
        EXPECT_EQ(look->color, row.color) << row.status;
    }
    // 450 lies between two known statuses: a lookup that rounded down to the nearest one would
    // return the look of 400 and fail here.
    EXPECT_FALSE(LookOfTicketStatus(450));
}

/// How far a text colour stands out from the white of a card, from 1 to 21.
double ContrastOnWhite(const QColor& ink)
{
    // Turns one sRGB channel, from 0 to 1, into linear light: dark values are divided, the others
    // go through the power curve.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(ink.redF()) + 0.7152 * linear(ink.greenF()) + 0.0722 * linear(ink.blueF());
    // White has a luminance of 1, hence 1 + 0.05 above the line. Black ink gives 1.05 / 0.05 = 21
    // and white ink 1.05 / 1.05 = 1. The ink's alpha is not taken into account.
    return 1.05 / (luminance + 0.05);
}

/// The lessons' loader and one lesson row against the demo school, with the pupil signed in. Without the hub the
/// row speaks English.
class LessonsTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        SignInAndLoad();
        SceneDriver::Load("HubRoot { LessonRow { width: 900 } }");
        loader = Make<ZentorContentLoader>(nullptr, demo::SCHOOL, ZentorContentPanelUI::page_size,
                                           ZentorContentType::Lesson);
        // Both handlers are in place before the first page is asked for, since the wait below ends
        // only when its arrival is written into `loaded`. If that page failed, the wait would run
        // out and the set-up fail.
        loader->OnPageLoaded.Add(this, [this](int page) { loaded.push_back(page); });
        loader->OnPageFailed.Add(this, [this](int page) { failed.push_back(page); });
        loader->LoadPageByIndex(1);
        ASSERT_TRUE(WaitUntil([this] { return !loaded.empty(); }));
    }

    // The scene holds a single row, so each UpdateInfo refills the same object, and answers meant
    // for its earlier lesson can still arrive.
    ZentorContentItemBase& Row() { return Find<ZentorContentItemBase>(); }

    /// A lesson of the first page, by its container name.
    LessonPtr Lesson(std::string_view name)
    {
        // Goes back to page 1 first, because a test may have loaded another page since. An unknown
        // name records a failure and gives null, so callers assert on the result before they use
        // it.
        EXPECT_TRUE(loader->ContentPaginator().MoveTo(1));
        for (const LessonPtr& lesson : loader->ContentPaginator().CurrentPage()->ToList()) {
            if (lesson->Name() == name)
                return lesson;
        }
        ADD_FAILURE() << "no lesson " << name << " on the first page";
        return nullptr;
    }

    // Counts over the whole test, failed requests included: one that failed and one that was
    // answered make 2.
    std::size_t RelationRequests(const std::string& lessonUuid)
    {
        return Server().Requests("payload__value__uuid=" + lessonUuid).size();
    }

    std::shared_ptr<ZentorContentLoader> loader;
    // Page numbers in the order they came. Page 1 is already in it when a test's body begins, so
    // back() has an element to read.
    std::vector<int> loaded;
    std::vector<int> failed;
};

TEST_F(LessonsTest, APageIsAskedForOnceWhileUnderWayAndAgainAfterItFailed)
{
    EXPECT_EQ(loader->ContentPaginator().ItemsCount(), 48);
    // Page 3 starts at offset 40, after two pages of 20, and holds the last 8 of the 48 lessons.
    // The fault is spent on one request, which lets the second attempt below succeed.
    Server().AddFault({.kind = Fault::Kind::Fail, .match = "offset=40", .status = 500});
    // No events run between the three calls, so the second and third find the page under way and
    // must send nothing.
    for (int press = 0; press < 3; ++press)
        loader->LoadPageByIndex(3);
    ASSERT_TRUE(WaitUntil([this] { return !failed.empty(); }));
    EXPECT_EQ(Server().Requests("offset=40").size(), 1U);
    // A failure has to clear the mark of a page under way, or the next call would be taken for a
    // repeat and dropped.
    EXPECT_FALSE(loader->IsPageUnderWay(3));

    loader->LoadPageByIndex(3);
    ASSERT_TRUE(WaitUntil([this] { return loaded.back() == 3; }));
    EXPECT_EQ(Server().Requests("offset=40").size(), 2U);
    EXPECT_EQ(loader->ContentPaginator().CurrentPage()->Count(), 8);
}

TEST_F(LessonsTest, ARowShowsWhatThePupilGainedAndRemembersItForTheNextFill)
{
    const LessonPtr volcanoes = Lesson("volcanoes_intro");
    const LessonPtr planets = Lesson("planets_intro");
    ASSERT_TRUE(volcanoes && planets);

    // Filled again before the first answer comes: that answer paints nothing.
    Row().UpdateInfo(volcanoes);
    Row().UpdateInfo(planets);
    ASSERT_TRUE(
        WaitUntil([&] { return RelationRequests(volcanoes->UUID()) == 1 && RelationRequests(planets->UUID()) == 1; }));
    // The server having both requests is not the row having both answers.
    Settle();
    // Gives a late answer for the volcanoes time to overwrite the labels, if the row wrongly let
    // it.
    RunFor(0.5s);
    EXPECT_EQ(Row().lessonExpCountLabel->Text(), "+10");
    EXPECT_EQ(Row().lessonStatusLabel->Text(), "Not viewed");
    const QColor notViewed = Row().lessonStatusLabel->Color();
    EXPECT_GE(ContrastOnWhite(notViewed), 4.5) << "not viewed";

    // The gain of 10 came meanwhile and is kept: shown without a sign, and not asked for again.
    Row().UpdateInfo(volcanoes);
    // Read straight after the fill, with no wait: a kept gain has to be painted within UpdateInfo
    // itself.
    EXPECT_EQ(Row().lessonExpCountLabel->Text(), "10");
    EXPECT_EQ(Row().lessonStatusLabel->Text(), "Viewed");
    EXPECT_GE(ContrastOnWhite(Row().lessonStatusLabel->Color()), 4.5) << "viewed";
    EXPECT_NE(Row().lessonStatusLabel->Color(), notViewed);
    // A request sent by mistake would reach the server within this time and raise the count to 2.
    RunFor(0.5s);
    EXPECT_EQ(RelationRequests(volcanoes->UUID()), 1U);
}

TEST_F(LessonsTest, ThePagesAreAskedForWithTheTokenAndTheGainWithout)
{
    const LessonPtr volcanoes = Lesson("volcanoes_intro");
    ASSERT_TRUE(volcanoes);
    Row().UpdateInfo(volcanoes);
    ASSERT_TRUE(WaitUntil([&] { return RelationRequests(volcanoes->UUID()) == 1; }));
    EXPECT_EQ(Server().Requests("payload__value__uuid=" + volcanoes->UUID()).front().Header("Authorization"), "");
    // The first page of lessons was fetched during the set-up, so its request is already in the
    // log.
    EXPECT_NE(Server().Requests("payload__type=1020").front().Header("Authorization"), "");
}

TEST_F(LessonsTest, ALatePictureOfTheRowsEarlierLessonLeavesThePlaceholder)
{
    const LessonPtr volcanoes = Lesson("volcanoes_intro");
    const LessonPtr planets = Lesson("planets_intro");
    ASSERT_TRUE(volcanoes && planets);
    const std::string planetsPicture = qel3::LessonsPreviewDatabase::Instance().GetPreview(*planets)->PreviewFileUUID();
    // If both lessons had one picture, the fault would hit the volcanoes' file too, and the wait
    // for that file would run out.
    ASSERT_NE(planetsPicture, qel3::LessonsPreviewDatabase::Instance().GetPreview(*volcanoes)->PreviewFileUUID());
    Server().AddFault({.kind = Fault::Kind::Fail, .match = planetsPicture, .status = 404});

    // Taken before the row moves on, so that the test can follow this file to its arrival although
    // the row now shows the planets.
    const auto volcanoesFile = qel3::LessonsPreviewDatabase::Instance().GetPreview(*volcanoes)->PreviewFile();
    Row().UpdateInfo(volcanoes);
    Row().UpdateInfo(planets);
    ASSERT_TRUE(WaitUntil([&] { return volcanoesFile->IsReady(); }));
    RunFor(0.3s);
    // The planets' own picture fails with 404, so an image here could have come only from the
    // volcanoes.
    EXPECT_FALSE(Row().previewTexture->HasImage());
    EXPECT_TRUE(Row().previewDummyObj->IsActive());
}

/// The lessons page over the demo school, the pupil signed in, without the hub: its one school is the source.
class LessonsPageTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        SignInAndLoad();
        SceneDriver::Load("HubRoot { RoutineManager {} " + HubScreensQml({"ZentorContentViewPanel"}) + " }");
    }

    ZentorContentPanelUI& Page() { return Find<ZentorContentPanelUI>(); }
    ZentorContentInfinityList& List() { return *Page().infinity_scroll_list; }
    bool IsLoading() { return Page().loading_indicator_object->IsActive(); }
};

TEST_F(LessonsPageTest, AFailedFirstPageEndsTheLoadingLook)
{
    Server().AddFault({.kind = Fault::Kind::Fail, .match = "payload__type=1020", .status = 500});
    Page().Show(1, ZentorContentType::Lesson);
    // The look has to come on within Show. Were it still off here, the wait on the next line would
    // end at once and prove nothing.
    EXPECT_TRUE(IsLoading());
    ASSERT_TRUE(WaitUntil([this] { return !IsLoading(); }));
    EXPECT_EQ(List().SlotCount(), 0);
    // Page 1 must be free to be asked for again, as after the failure of a later page.
    EXPECT_FALSE(Page().Loader()->IsPageUnderWay(1));
}

TEST_F(LessonsPageTest, ASearchReplacedWhileItsPageIsUnderWayPlacesNothing)
{
    // Holds back the lessons alone: templates are searched for under types of their own, 1021 and
    // 1040, and so load unhindered.
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "payload__type=1020"});
    Page().Show(1, ZentorContentType::Lesson);
    ASSERT_TRUE(WaitUntil([this] { return Server().Requests("payload__type=1020").size() == 1; }));
    Page().Show(1, ZentorContentType::Template);
    // The slot count tells the two searches apart: 24 for the templates, 48 for the lessons.
    ASSERT_TRUE(WaitUntil([this] { return List().SlotCount() == 24 && List().IsUpdatedByIndex(0); }));
    EXPECT_FALSE(IsLoading());

    Server().ReleaseHung();
    RunFor(1s);
    EXPECT_EQ(List().SlotCount(), 24);
    // Slot 20 is the first one past a page of 20. The list has not been scrolled there, so it must
    // still be unfilled after the lessons' late answer.
    EXPECT_FALSE(List().IsUpdatedByIndex(20));
    EXPECT_FALSE(IsLoading());
}

TEST_F(LessonsPageTest, AMoveOfTheBarToTheEndBringsTheLastPage)
{
    Page().Show(1, ZentorContentType::Lesson);
    ASSERT_TRUE(WaitUntil([this] { return List().SlotCount() == 48 && List().IsUpdatedByIndex(0); }));
    // Slot 40 opens the third page. That it is still unfilled shows that the moves of the bar
    // below are what brings the page.
    EXPECT_FALSE(List().IsUpdatedByIndex(40));
    for (const float amount : {0.5F, 1.0F}) {
        Page().scroll_view->SetDragAmount(amount);
        RunFor(0.5s);
    }
    // 47 is the last index of 48 lessons. Its page must have been asked for once, even though the
    // bar moved twice.
    ASSERT_TRUE(WaitUntil([this] { return List().IsUpdatedByIndex(47); }));
    EXPECT_EQ(Server().Requests("offset=40").size(), 1U);
}

/// The lessons page over the demo school and as many lessons again as the test asks for, each with a picture of its
/// own name.
class ManyLessonsTest : public LessonsPageTest {
protected:
    // To be called before the page is shown, as the number of slots comes from the answer to its
    // search. The numbering starts at 0 on each call, so a second call would use the same names
    // again.
    void AddLessons(int count)
    {
        // A stored lesson serves as the pattern, so the copies keep the fields that the lessons'
        // search filters by.
        const school::Container model = Server().Find("payload__type=1020").front();
        const std::string picture = model.value.at("base_data").at("preview").as_string().c_str();
        for (int number = 0; number < count; ++number) {
            school::Container lesson = model;
            // The model's uuid must not be carried over: rows keep gains by uuid, and copies that
            // shared one would count as a single lesson.
            lesson.uuid.clear();
            lesson.name = fmt::format("many_{}", number);
            const std::string file = fmt::format("many_{}.webp", number);
            // Lessons with the same file share one decoded picture in a row. A name for each
            // lesson keeps the pictures apart, although their content is the same, so the limits
            // on kept pictures are really reached.
            lesson.value.at("base_data").as_object()["preview"] = file;
            Server().PutFile({.name = file, .contentType = "image/webp", .picture = "preview/" + picture});
            Server().Put(std::move(lesson));
        }
    }

    // Gives the whole pool, rows out of use included, so callers have to check whether a row is
    // active.
    std::vector<ZentorContentItemBase*> Rows()
    {
        std::vector<ZentorContentItemBase*> rows;
        for (int at = 0; at < std::ssize(List().Rows()); ++at)
            rows.push_back(List().RowAt(at));
        return rows;
    }

    // Sums over inactive rows too, because the limit it is compared with is drawn from the whole
    // pool.
    int DecodedPictures()
    {
        int count = 0;
        for (const ZentorContentItemBase* row : Rows())
            count += row->DecodedPicturesCount();
        return count;
    }

    /// Every row of the pool shows a lesson and its picture: the pages of both its ends have come.
    bool AreShownRowsWhole()
    {
        // An inactive row passes, so a pool with no active row counts as whole. Callers therefore
        // also check that the list has been filled or has moved.
        return std::ranges::all_of(Rows(), [this](const ZentorContentItemBase* row) {
            return !row->Object().IsActive() ||
                   (List().IsUpdatedByIndex(row->Id) && row->Container() && row->previewTexture->HasImage());
        });
    }
};

TEST_F(ManyLessonsTest, ScrollingThroughAllLessonsKeepsAFewPicturesPerRow)
{
    AddLessons(300);
    Page().Show(1, ZentorContentType::Lesson);
    ASSERT_TRUE(WaitUntil([this] { return List().SlotCount() > 300 && List().IsUpdatedByIndex(0); }));
    ASSERT_TRUE(WaitUntil([this] { return AreShownRowsWhole(); }));
    // Serves only the message of a failed check, to show how far the count grew during the scroll.
    const int atStart = DecodedPictures();

    for (int step = 1; step <= 40; ++step) {
        // Each step moves the bar by 1/40. With 300 lessons added to the demo's 48, that passes
        // about 9 of them. Without the cast the integer division would give 0 up to the last step.
        Page().scroll_view->SetDragAmount(static_cast<float>(step) / 40);
        // Lets the list react to the move first; the rows of the old position are still whole and
        // could satisfy the wait at once.
        RunFor(0.1s);
        ASSERT_TRUE(WaitUntil([this] { return AreShownRowsWhole(); })) << "step " << step;
    }
    ASSERT_TRUE(List().IsUpdatedByIndex(List().SlotCount() - 1));
    // The limit grows with the rows of the pool and not with the lessons passed, so keeping every
    // picture seen would break it.
    EXPECT_LE(DecodedPictures(), List().PoolSize() * static_cast<int>(ZentorContentItemBase::PICTURES_KEPT))
        << "at the start " << atStart;
    EXPECT_LE(qel3::LessonsPreviewDatabase::Instance().Count(), qel3::LessonsPreviewDatabase::CAPACITY);

    // Back at the top, the first lessons come again with their pictures.
    Page().scroll_view->SetDragAmount(0);
    RunFor(0.1s);
    // The index is checked as well, since rows left over from the end of the list would be whole
    // too.
    ASSERT_TRUE(WaitUntil([this] { return List().min_data_index() == 0 && AreShownRowsWhole(); }));
}

TEST_F(LessonsPageTest, EachRowAsksForWhatThePupilGainedFromItsOwnLesson)
{
    Page().Show(1, ZentorContentType::Lesson);
    std::vector<ZentorContentItemBase*> filled;
    // Builds `filled` anew at each poll, so after the wait it holds the rows of the last look
    // alone. One shown row without an answer makes the poll fail, and so does a list that shows no
    // row yet.
    const auto areAnswered = [&] {
        filled.clear();
        for (int at = 0; at < std::ssize(List().Rows()); ++at) {
            ZentorContentItemBase* row = List().RowAt(at);
            if (!row->Object().IsActive() || !row->Container())
                continue;
            // Tests whether there is an answer, not how large the gain is: a lesson that the pupil
            // gained nothing from has an answer too.
            if (!row->GainedFrom(row->Container()->UUID()))
                return false;
            filled.push_back(row);
        }
        return !filled.empty();
    };
    ASSERT_TRUE(WaitUntil([&] { return List().IsUpdatedByIndex(0) && areAnswered(); }));

    // One search of one record for each lesson shown, the lesson alone in it, and none sent twice.
    std::set<std::string> shown;
    for (const ZentorContentItemBase* row : filled)
        shown.insert(row->Container()->UUID());
    // A multiset keeps repeats, so a lesson asked for twice makes it differ from the set of
    // lessons shown.
    std::multiset<std::string> asked;
    for (const school::Request& request : Server().Requests("payload__type=32")) {
        // Must hold before back() is read below, and it also rules out a request that asks for
        // several lessons at once.
        ASSERT_EQ(request.query.size(), 5U) << request.target;
        // The uuid is copied from the request itself, so this comparison checks the other four
        // fields and the order. Whether the uuid belongs to a lesson shown is settled by the
        // comparison after the loop.
        const school::Fields expected{{"limit", "1"},
                                      {"offset", "0"},
                                      {"owner__username", demo::PUPIL},
                                      {"payload__type", "32"},
                                      {"payload__value__uuid", request.query.back().second}};
        EXPECT_EQ(request.query, expected);
        EXPECT_EQ(request.Header("Authorization"), "");
        asked.insert(request.query.back().second);
    }
    EXPECT_EQ(asked, std::multiset<std::string>(shown.begin(), shown.end()));

    // Each row shows its own lesson's answer: one gained from, one not.
    const auto rowOf = [&](std::string_view name) -> ZentorContentItemBase* {
        // Searches the rows gathered by the last poll and gives null for a name not among them,
        // which is asserted before the labels are read.
        const auto found = std::ranges::find_if(filled, [&](auto* row) { return row->Container()->Name() == name; });
        return found == filled.end() ? nullptr : *found;
    };
    ASSERT_TRUE(rowOf("volcanoes_intro") && rowOf("planets_intro"));
    EXPECT_EQ(rowOf("volcanoes_intro")->lessonExpCountLabel->Text(), "10");
    EXPECT_EQ(rowOf("volcanoes_intro")->lessonStatusLabel->Text(), "Viewed");
    EXPECT_EQ(rowOf("planets_intro")->lessonExpCountLabel->Text(), "+10");
    EXPECT_EQ(rowOf("planets_intro")->lessonStatusLabel->Text(), "Not viewed");
}

TEST_F(LessonsTest, AFailedAnswerIsAskedForAgainAtTheNextFillAndAKeptOneIsNot)
{
    const LessonPtr volcanoes = Lesson("volcanoes_intro");
    const LessonPtr planets = Lesson("planets_intro");
    ASSERT_TRUE(volcanoes && planets);
    // Matched by the uuid, so the request for the planets is left alone.
    Server().AddFault({.kind = Fault::Kind::Fail, .match = "payload__value__uuid=" + volcanoes->UUID(), .status = 500});
    Row().UpdateInfo(volcanoes);
    // The mark is set by the fill and cleared by the failure. Waiting for it to go means that the
    // row has dealt with the answer, not merely that the server has sent it.
    ASSERT_TRUE(WaitUntil([&] { return !Row().HasAskedForGain(volcanoes->UUID()); }));
    EXPECT_EQ(RelationRequests(volcanoes->UUID()), 1U);
    EXPECT_FALSE(Row().GainedFrom(volcanoes->UUID()).has_value());
    EXPECT_EQ(Row().lessonExpCountLabel->Text(), "+10");
    EXPECT_EQ(Row().lessonStatusLabel->Text(), "Not viewed");

    // The failure starts no new request by itself. The row shows another lesson and returns, and
    // it is that next fill of the volcanoes that sends the second one.
    Row().UpdateInfo(planets);
    ASSERT_TRUE(WaitUntil([&] { return Row().GainedFrom(planets->UUID()).has_value(); }));
    Row().UpdateInfo(volcanoes);
    ASSERT_TRUE(WaitUntil([&] { return Row().GainedFrom(volcanoes->UUID()).has_value(); }));
    EXPECT_EQ(RelationRequests(volcanoes->UUID()), 2U);
    EXPECT_EQ(Row().lessonExpCountLabel->Text(), "10");

    // Both answers are kept by the row: showing either again sends nothing.
    Row().UpdateInfo(planets);
    Row().UpdateInfo(volcanoes);
    // Lets a request wrongly sent by these two fills reach the log before the counts are read.
    Settle();
    EXPECT_EQ(RelationRequests(planets->UUID()), 1U);
    EXPECT_EQ(RelationRequests(volcanoes->UUID()), 2U);
    EXPECT_EQ(Row().lessonStatusLabel->Text(), "Viewed");
}

TEST_F(LessonsTest, ARowDestroyedWithItsRequestsUnderWayLetsTheirAnswersPass)
{
    const LessonPtr planets = Lesson("planets_intro");
    ASSERT_TRUE(planets);
    const std::string picture = qel3::LessonsPreviewDatabase::Instance().GetPreview(*planets)->PreviewFileUUID();
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "payload__value__uuid=" + planets->UUID()});
    Server().AddFault({.kind = Fault::Kind::Hang, .match = picture});
    Row().UpdateInfo(planets);
    // Both requests have to be under way before the row goes, or there would be no answer left to
    // arrive without it.
    ASSERT_TRUE(
        WaitUntil([&] { return RelationRequests(planets->UUID()) == 1 && !Server().Requests(picture).empty(); }));

    Row().Object().Destroy();
    RunFor(0.1s);
    // Inactive objects are searched too, so a row that was merely switched off does not pass for a
    // destroyed one.
    ASSERT_EQ(Scene::Instance().Find<ZentorContentItemBase>(Inactive::Include), nullptr);
    Server().ReleaseHung();
    RunFor(1s);
    // Both answers have come by now. A handler that still reached for the row's objects could show
    // up here as a Qt warning.
    EXPECT_THAT(TakeQtWarnings(), testing::IsEmpty());
}

TEST_F(LessonsTest, TwoLessonsWithOnePictureDecodeItOnce)
{
    const LessonPtr intro = Lesson("volcanoes_intro");
    const LessonPtr deeper = Lesson("volcanoes_deeper");
    ASSERT_TRUE(intro && deeper);
    Row().UpdateInfo(intro);
    ASSERT_TRUE(WaitUntil([this] { return Row().previewTexture->HasImage(); }));
    Row().UpdateInfo(deeper);
    // Read with no wait: the picture decoded for the first lesson has to be put up within the fill
    // itself, and the count of 1 shows that it was not decoded again.
    EXPECT_TRUE(Row().previewTexture->HasImage());
    EXPECT_FALSE(Row().previewDummyObj->IsActive());
    EXPECT_EQ(Row().DecodedPicturesCount(), 1);
}

/// A scroll fills many rows a frame: a picture already downloaded is decoded away from the frame that fills the row,
/// which shows the placeholder until it comes.
TEST_F(LessonsTest, APictureAtHandIsDecodedOutsideTheFrameThatFillsTheRow)
{
    const LessonPtr volcanoes = Lesson("volcanoes_intro");
    const LessonPtr planets = Lesson("planets_intro");
    ASSERT_TRUE(volcanoes && planets);
    for (const LessonPtr& lesson : {volcanoes, planets}) {
        Row().UpdateInfo(lesson);
        ASSERT_TRUE(WaitUntil([this] { return Row().previewTexture->HasImage(); }));
    }
    // The volcanoes' file is at hand, but the row keeps only the planets' picture.
    Row().UpdateInfo(volcanoes);
    EXPECT_FALSE(Row().previewTexture->HasImage());
    EXPECT_TRUE(Row().previewDummyObj->IsActive());
    ASSERT_TRUE(WaitUntil([this] { return Row().previewTexture->HasImage(); }));
    EXPECT_FALSE(Row().previewDummyObj->IsActive());
    // The volcanoes' picture took the place of the planets' one, so the count stays at 1 although
    // two were decoded.
    EXPECT_EQ(Row().DecodedPicturesCount(), 1);
}

TEST_F(LessonsTest, ARowKeepsItsPictureAtTheSizeItShowsAndDecodesItAgainWhenItShowsItLarger)
{
    const LessonPtr lesson = Lesson("volcanoes_intro");
    ASSERT_TRUE(lesson);
    Row().UpdateInfo(lesson);
    Texture& picture = *Row().previewTexture;
    ASSERT_TRUE(WaitUntil([&] { return picture.HasImage(); }));
    const qel3::FileBytes& bytes =
        qel3::LessonsPreviewDatabase::Instance().GetPreview(*lesson)->PreviewFile()->PictureSource();
    // Decodes the file apart from the row, at full size, as the measure for what the row keeps.
    const QSize whole = QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size())).size();
    // The size on the screen in real pixels: the item's logical size times the density, so 100
    // units at a density of 2 need 200 pixels.
    const auto shownPixels = [&] { return (picture.size() * picture.ScreenDensity()).toSize(); };
    const auto isSharp = [&] {
        return picture.Image().width() >= shownPixels().width() && picture.Image().height() >= shownPixels().height();
    };
    // The demo's previews are larger than a row shows them.
    ASSERT_LT(shownPixels().width(), whole.width());
    EXPECT_TRUE(isSharp());
    EXPECT_LT(picture.Image().width(), whole.width());
    // Reducing to whole pixels shifts the proportions a little, hence the tolerance.
    EXPECT_NEAR(double(picture.Image().width()) / picture.Image().height(), double(whole.width()) / whole.height(),
                0.02);

    // Shown larger, the row's picture stays as sharp, up to the whole picture.
    const QSizeF first = picture.size();
    // Scales from the first size and not from the present one, so showAt(4) after showAt(2) means
    // four times the first size, not eight.
    const auto showAt = [&](double times) {
        picture.parentItem()->setProperty("implicitWidth", times * first.width());
        picture.parentItem()->setProperty("implicitHeight", times * first.height());
    };
    showAt(2);
    // The growth is checked first: until the layout has run, the old picture is still sharp at the
    // old size and would end the wait too early.
    ASSERT_TRUE(WaitUntil([&] { return picture.width() > first.width() && isSharp(); }));
    EXPECT_LT(picture.Image().width(), whole.width());
    EXPECT_EQ(Row().DecodedPicturesCount(), 1);
    showAt(4);
    // Shown this large, the row has to hold every pixel of the file, and no picture blown up
    // beyond it.
    ASSERT_TRUE(WaitUntil([&] { return picture.Image().size() == whole; }));
}

/// The tickets page against the demo school, the pupil signed in: without the hub's filters it lists all 24 tickets
/// to the pupil, ten to a page.
class TicketsTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        SignInAndLoad();
        SceneDriver::Load("HubRoot { RoutineManager {} " +
                          HubScreensQml({"ZentorTicketsViewPanel", "DetailZentorTicketPanel"}) + " }");
        Page().Show(1);
        // Every test begins with ten rows shown and one search of the tickets already in the log;
        // the counts below build on that.
        ASSERT_TRUE(WaitUntil([this] { return Shown() == 10; }));
    }

    ZentorTicketsPanelUI& Page() { return Find<ZentorTicketsPanelUI>(); }

    std::size_t Shown()
    {
        // The list may hold empty places and rows out of use; neither is counted.
        return std::ranges::count_if(Page().Rows(), [](const auto& row) { return row && row->Object().IsActive(); });
    }

    /// Turns the wheel back a little, then to the end of the list, a few times over.
    void ScrollToTheEnd()
    {
        // A list that already stands at its end could not move further down. The turn back gives
        // the bar room to move, so that the end is reached anew.
        Wheel("ZentorTicketsViewPanel/Scroll", 2);
        RunFor(0.2s);
        for (int turn = 0; turn < 20; ++turn) {
            Wheel("ZentorTicketsViewPanel/Scroll", -5);
            RunFor(0.05s);
        }
    }
};

TEST_F(TicketsTest, AFailedPageIsAskedForAgainByTheNextScroll)
{
    EXPECT_EQ(Page().PagesCount(), 3);
    // Page 2 starts at offset 10. The 24 tickets make three pages, of 10, 10 and 4.
    Server().AddFault({.kind = Fault::Kind::Fail, .match = "offset=10", .status = 500});
    ScrollToTheEnd();
    ScrollToTheEnd();
    // At least 20, not exactly: the scroll may go on to the third page and show all 24.
    ASSERT_TRUE(WaitUntil([this] { return Shown() >= 20; }));
    EXPECT_EQ(Server().Requests("offset=10").size(), 2U);
    EXPECT_FALSE(Page().loading_indicator_object->IsActive());
}

TEST_F(TicketsTest, TheNextPageComesOnlyPastNinetyEightHundredthsOfTheBar)
{
    ScrollView& scroll = *Page().scroll_view;
    // Just below the limit of 0.98, so half a second later the first page must still be the last
    // one asked for.
    scroll.SetDragAmount(0.97F);
    RunFor(0.5s);
    EXPECT_EQ(Page().PageNumber(), 1);
    EXPECT_TRUE(Server().Requests("offset=10").empty());

    scroll.SetDragAmount(1);
    ASSERT_TRUE(WaitUntil([this] { return Shown() == 20; }));
    EXPECT_EQ(Page().PageNumber(), 2);
    EXPECT_EQ(Server().Requests("offset=10").size(), 1U);
}

TEST_F(TicketsTest, AViewThatHoldsAWholePageBringsTheNextWithoutAScroll)
{
    // Nothing to scroll, so the bar never moves: the end of the list is in view all the same.
    Page().scroll_view->setHeight(4000);
    Page().UpdateTickets();
    // Each page that fits in the view brings the next, 10 + 10 + 4, until there are none left.
    ASSERT_TRUE(WaitUntil([this] { return Shown() == 24; }));
    EXPECT_EQ(Page().PageNumber(), 3);
    EXPECT_EQ(Server().Requests("offset=10").size(), 1U);
}

TEST_F(TicketsTest, AScrollToTheEndWhileAPageIsComingLetsItComeWhole)
{
    // The first rows already reach past the view; the pupil is at the end before the page's last rows are there.
    Page().UpdateTickets();
    // Rows have to appear one at a time for this: the wait must catch the list at 7 of its 10, and
    // rows placed in one go would skip that state.
    ASSERT_TRUE(WaitUntil([this] { return Shown() == 7; }));
    Page().scroll_view->SetDragAmount(1);
    ASSERT_TRUE(WaitUntil([this] { return Shown() == 10; }));
    RunFor(0.5s);
    // The move to the end came while the page was still being placed. It must not start page 2,
    // either at once or after the last three rows.
    EXPECT_EQ(Page().PageNumber(), 1) << "the rows that came moved the end away";

    Page().scroll_view->SetDragAmount(1);
    ASSERT_TRUE(WaitUntil([this] { return Shown() == 20; })) << Shown() << " shown, page " << Page().PageNumber();
    std::set<std::string> shown;
    for (const auto& row : Page().Rows()) {
        if (row && row->Object().IsActive())
            shown.insert(row->Container()->UUID());
    }
    // The set drops repeats: 20 rows with one ticket shown twice would give 19.
    EXPECT_EQ(shown.size(), 20U) << "each ticket once";
}

TEST_F(TicketsTest, ASearchReplacedWhileLoadingLeavesTheLoadingLookToTheNewOne)
{
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "payload__type=31"});
    Page().UpdateTickets();
    // The first of the two is the set-up's own search; the second is the one now held back.
    ASSERT_TRUE(WaitUntil([this] { return Server().Requests("payload__type=31").size() == 2; }));
    // The first fault is taken up by the search it holds, so the one that replaces it needs
    // another.
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "payload__type=31"});
    Page().UpdateTickets();
    ASSERT_TRUE(WaitUntil([this] { return Server().Requests("payload__type=31").size() == 3; }));
    // Leaves time for the end of the replaced search to be handled. It must not switch off the
    // indicator, which now stands for the new search.
    RunFor(0.5s);
    EXPECT_TRUE(Page().loading_indicator_object->IsActive());
    EXPECT_EQ(Shown(), 0U);

    Server().ReleaseHung();
    // Both held searches are let go here, but only the newer one may place its ten rows.
    ASSERT_TRUE(WaitUntil([this] { return Shown() == 10; }));
    EXPECT_FALSE(Page().loading_indicator_object->IsActive());
}

TEST_F(TicketsTest, WithoutATargetSchoolTheListIsEmptyAndNothingIsAsked)
{
    qel3::IUserData& settings = qel3::ServerSelector::Instance().Current().Userdata();
    Json raw = settings.RawCopy();
    raw.as_object().erase(qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY);
    // RawCopy gave a copy, so removing the key has no effect until the copy is written back.
    settings.SetRawCopy(raw);
    const std::size_t asked = Server().Requests("payload__type=31").size();

    Page().UpdateTickets();
    // Time for a request that must not be sent; the count taken before the update then has to be
    // unchanged.
    RunFor(0.5s);
    EXPECT_EQ(Server().Requests("payload__type=31").size(), asked);
    EXPECT_EQ(Shown(), 0U);
    EXPECT_TRUE(Page().empty_list_obj->IsActive());
    EXPECT_FALSE(Page().loading_indicator_object->IsActive());
}

TEST_F(TicketsTest, ATicketOfASubjectThatTheSchoolLacksShowsNoSubject)
{
    const auto subjects = qel3::PlayerProfile::Instance().GeneralData()->Subjects();
    subjects->Load();
    ASSERT_TRUE(WaitUntil([&] { return subjects->IsReady(); }));
    ZentorTicketItemBase& row = *Page().Rows().front();
    const TicketPtr original = row.Container();
    // Filled again now that the subjects are ready, as the set-up's fill may have come before
    // them. The check that follows shows that the sprite does appear for a known subject, without
    // which its absence later would mean nothing.
    row.UpdateInfo(original);
    ASSERT_TRUE(row.ticketRewardDisciplineSprite->IsActive());

    row.UpdateInfo(Edited(*original, [](boost::json::object& value) {
        value.at("experience_reward").as_object()["study_subject_id"] = 987654;
    }));
    EXPECT_FALSE(row.ticketRewardDisciplineSprite->IsActive());
    // An unknown subject hides the sprite alone; the rest of the row is still filled, here the
    // note.
    EXPECT_EQ(row.ticketMessageLabel->Text(), original->Payload()->Note());
}

TEST_F(TicketsTest, ALessonThatComesBeforeTheDetailIsFirstShownStaysOnIt)
{
    DetailZentorTicketPanelUI& detail = Find<DetailZentorTicketPanelUI>();
    ASSERT_FALSE(detail.IsVisible());
    const auto lessonTicket = std::ranges::find_if(Page().Rows(), [](const auto& row) {
        return row->Container()->Payload()->Type() == qel3::ContainerType::QEL3YulmLesson;
    });
    ASSERT_NE(lessonTicket, Page().Rows().end());

    // The detail is filled while it is hidden, and the lesson arrives before the first Show.
    // Whatever that Show sets up must not hide the lesson again.
    detail.TicketInfoUIUpdate((*lessonTicket)->Container());
    ASSERT_TRUE(WaitUntil([&] { return detail._contentObj->Container() != nullptr; }));
    detail.Show(1);
    RunFor(0.5s);
    EXPECT_TRUE(detail._contentObj->Object().IsActive());
}

TEST_F(TicketsTest, ALessonTicketsObjectIsAskedForAsOneSegmentOrNotAtAll)
{
    ZentorTicketItemBase& row = *Page().Rows().front();
    const TicketPtr original = row.Container();
    // Picks the requests for a single object: the address has /containers/ in it but is not a
    // paged search. They stay in the order of the log, so back() is the newest.
    const auto asked = [this] {
        std::vector<std::string> targets;
        for (const auto& request : Server().Requests()) {
            if (request.target.find("/containers/") != std::string::npos &&
                request.target.find("paginated_find") == std::string::npos)
                targets.push_back(request.target);
        }
        return targets;
    };
    const std::size_t before = asked().size();
    for (const char* refused : {"..", "."}) {
        row.UpdateInfo(Edited(*original, [&](boost::json::object& value) {
            // Sets the type under which lessons are searched for, so the test does not depend on
            // what the first ticket is about. Unlike `at`, the brackets also add a member that is
            // missing.
            value["type"] = 1020;
            value["uuid"] = refused;
        }));
        row.DoSelectTicketLesson();
    }
    RunFor(0.3s);
    // Neither id gives a path, so selecting the lesson must send nothing.
    EXPECT_EQ(asked().size(), before);

    row.UpdateInfo(Edited(*original, [](boost::json::object& value) {
        value["type"] = 1020;
        value["uuid"] = "../users/olena";
    }));
    row.DoSelectTicketLesson();
    ASSERT_TRUE(WaitUntil([&] { return asked().size() == before + 1; }));
    // The slashes arrive encoded, so the server sees one segment after /containers/. Sent as they
    // are, they would have led to /users/olena/ instead.
    EXPECT_TRUE(asked().back().ends_with("/containers/..%2Fusers%2Folena/")) << asked().back();
}

} // namespace
} // namespace orbisk::test
