#include "app_services/app_services.h"
#include "core/containers/json_container.h"
#include "core/paging/paginable_downloader.h"
#include "data/catalogue/tutoring/lesson_payload.h"
#include "hub/shop/tutoring/tutoring_lessons.h"
#include "hub/shop/tutoring/tutoring_tickets.h"
#include "scene/widgets/label.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/wire/fault.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

namespace demo = school::demo;
using school::Fault;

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
    EXPECT_FALSE(LookOfTicketStatus(450));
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
        loader->OnPageLoaded.Add(this, [this](int page) { loaded.push_back(page); });
        loader->OnPageFailed.Add(this, [this](int page) { failed.push_back(page); });
        loader->LoadPageByIndex(1);
        ASSERT_TRUE(WaitUntil([this] { return !loaded.empty(); }));
    }

    ZentorContentItemBase& Row() { return Find<ZentorContentItemBase>(); }

    /// A lesson of the first page, by its container name.
    LessonPtr Lesson(std::string_view name)
    {
        EXPECT_TRUE(loader->ContentPaginator().MoveTo(1));
        for (const LessonPtr& lesson : loader->ContentPaginator().CurrentPage()->ToList()) {
            if (lesson->Name() == name)
                return lesson;
        }
        ADD_FAILURE() << "no lesson " << name << " on the first page";
        return nullptr;
    }

    std::size_t RelationRequests(const std::string& lessonUuid)
    {
        return Server().Requests("payload__value__uuid=" + lessonUuid).size();
    }

    std::shared_ptr<ZentorContentLoader> loader;
    std::vector<int> loaded;
    std::vector<int> failed;
};

TEST_F(LessonsTest, APageIsAskedForOnceWhileUnderWayAndAgainAfterItFailed)
{
    EXPECT_EQ(loader->ContentPaginator().ItemsCount(), 48);
    Server().AddFault({.kind = Fault::Kind::Fail, .match = "offset=40", .status = 500});
    for (int press = 0; press < 3; ++press)
        loader->LoadPageByIndex(3);
    ASSERT_TRUE(WaitUntil([this] { return !failed.empty(); }));
    EXPECT_EQ(Server().Requests("offset=40").size(), 1U);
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
    RunFor(0.5s);
    EXPECT_EQ(Row().lessonExpCountLabel->Text(), "+10");
    EXPECT_EQ(Row().lessonStatusLabel->Text(), "Not viewed");

    // The gain of 10 came meanwhile and is kept: shown without a sign, and not asked for again.
    Row().UpdateInfo(volcanoes);
    EXPECT_EQ(Row().lessonExpCountLabel->Text(), "10");
    EXPECT_EQ(Row().lessonStatusLabel->Text(), "Viewed");
    RunFor(0.5s);
    EXPECT_EQ(RelationRequests(volcanoes->UUID()), 1U);
}

TEST_F(LessonsTest, TwoLessonsWithOnePictureDecodeItOnce)
{
    const LessonPtr intro = Lesson("volcanoes_intro");
    const LessonPtr deeper = Lesson("volcanoes_deeper");
    ASSERT_TRUE(intro && deeper);
    Row().UpdateInfo(intro);
    ASSERT_TRUE(WaitUntil([this] { return Row().previewTexture->HasImage(); }));
    Row().UpdateInfo(deeper);
    EXPECT_TRUE(Row().previewTexture->HasImage());
    EXPECT_FALSE(Row().previewDummyObj->IsActive());
    EXPECT_EQ(Row().DecodedPicturesCount(), 1);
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
        SceneDriver::Load("HubRoot { RoutineManager {} TicketsViewScreen {} }");
        Page().Show(1);
        ASSERT_TRUE(WaitUntil([this] { return Shown() == 10; }));
    }

    ZentorTicketsPanelUI& Page() { return Find<ZentorTicketsPanelUI>(); }

    std::size_t Shown()
    {
        return std::ranges::count_if(Page().Rows(), [](const auto& row) { return row && row->Object().IsActive(); });
    }

    /// Turns the wheel back a little, then to the end of the list, a few times over.
    void ScrollToTheEnd()
    {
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
    Server().AddFault({.kind = Fault::Kind::Fail, .match = "offset=10", .status = 500});
    ScrollToTheEnd();
    ScrollToTheEnd();
    ASSERT_TRUE(WaitUntil([this] { return Shown() >= 20; }));
    EXPECT_EQ(Server().Requests("offset=10").size(), 2U);
}

} // namespace
} // namespace orbisk::test
