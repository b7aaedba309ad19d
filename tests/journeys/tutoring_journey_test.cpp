#include "app_services/options/game_options.h"
#include "core/containers/json_container.h"
#include "data/catalogue/tutoring/lesson_payload.h"
#include "data/catalogue/tutoring/ticket_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shop/tutoring/tutoring_lessons.h"
#include "hub/shop/tutoring/tutoring_queries.h"
#include "hub/shop/tutoring/tutoring_tickets.h"
#include "journeys/journey.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/demo/subjects.h"
#include "school_server/wire/fault.h"

namespace orbisk::test {
namespace {

ZentorTicketsPanelUI& Tickets()
{
    return *BannerManager::Instance()->Panels().zentor_tickets_panel_ui;
}

ZentorContentPanelUI& Lessons()
{
    return *BannerManager::Instance()->Panels()._zentorContentPanelUI;
}

std::vector<ZentorTicketItemBase*> ShownTickets()
{
    std::vector<ZentorTicketItemBase*> shown;
    for (const auto& row : Tickets().Rows()) {
        if (row && row->Object().IsActive() && row->Container())
            shown.push_back(row.get());
    }
    return shown;
}

ZentorTicketItemBase* ShownLessonTicket()
{
    for (ZentorTicketItemBase* row : ShownTickets()) {
        if (row->Container()->Payload()->Type() == qel3::ContainerType::QEL3YulmLesson)
            return row;
    }
    return nullptr;
}

/// Whether the renderer draws the item: it and everything above it up to the window's root shown, and none of them
/// transparent.
bool IsDrawn(const QQuickItem& item)
{
    for (const QQuickItem* at = &item; at && at != item.window()->contentItem(); at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() == 0)
            return false;
    }
    return true;
}

/// A list's rows that the pupil can see are drawn, and those further from the view than a row's shadow reaches are
/// not, wherever the list stands.
void ExpectOnlyTheRowsInViewDrawn(const ScrollView& view, const std::vector<const SceneObject*>& rows)
{
    constexpr qreal FAR = 200;
    int far = 0;
    for (const SceneObject* row : rows) {
        if (!row || !row->IsActive())
            continue;
        const QRectF place = view.mapRectFromItem(row, QRectF(0, 0, row->width(), row->height()));
        const qreal outside = std::max({place.top() - view.height(), -place.bottom(), 0.0});
        if (outside == 0) {
            EXPECT_TRUE(IsDrawn(*row)) << row->Name() << " at " << place.top() << " in a view of " << view.height();
        } else if (outside > FAR) {
            EXPECT_FALSE(IsDrawn(*row)) << row->Name() << " at " << place.top() << " in a view of " << view.height();
            ++far;
        }
    }
    // The list holds more rows than its view shows, or the check above tells nothing.
    EXPECT_GT(far, 0);
}

ZentorContentItemBase* LessonRowNamed(std::string_view name)
{
    ZentorContentInfinityList& list = *Lessons().infinity_scroll_list;
    for (int i = 0; i < list.PoolSize(); ++i) {
        ZentorContentItemBase* row = list.RowAt(i);
        if (row && row->Container() && row->Object().IsActive() && row->LessonContainerName() == name)
            return row;
    }
    return nullptr;
}

class TutoringPages : public Journey {
protected:
    /// Signs the demo pupil in on the hub's form, and opens the report card with the page of `contentRow` beside it,
    /// chosen in the content selector as a pupil does.
    void OpenBesideTheReportCard(int contentRow)
    {
        ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL));
        ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
        ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        ASSERT_TRUE(WaitForShown("GamesViewPanel/ContentType"));
        Choose("GamesViewPanel/ContentType", contentRow);
    }

    void Choose(std::string_view selector, int row)
    {
        Click(std::string(selector));
        ASSERT_TRUE(WaitForShown("OmniSelector/List/Row0"));
        RunFor(0.3s);
        // The list may have to scroll to the choice: the click brings it into view.
        Click("OmniSelector/List/Row" + std::to_string(row));
        ASSERT_TRUE(WaitForHidden("OmniSelector"));
    }

    /// Presses the report card's group that holds `subject`; in portrait the page beside it then covers it. Gives
    /// the ids of the group and its subjects.
    std::set<int> PressTheGroupOf(int subject)
    {
        ReportCardPanelUI& card = *ReportCardPanelUI::Instance();
        for (int root = 0; root < std::ssize(card.Roots()); ++root) {
            const auto group = card.Roots()[root].line.subject;
            std::set<int> ids{group->Id()};
            for (const auto& child : group->Children())
                ids.insert(child->Id());
            if (!ids.contains(subject))
                continue;
            Click(card.Reveal({.root = root})->Object());
            EXPECT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() == group; }));
            return ids;
        }
        ADD_FAILURE() << "no group holds subject " << subject;
        return {};
    }

    /// Turns the wheel over a list until `done`, as far as a pupil would bother.
    bool ScrollDownUntil(std::string_view list, const std::function<bool()>& done)
    {
        for (int turns = 0; turns < 200 && !done(); ++turns) {
            Wheel(std::string(list), -3);
            RunFor(0.1s);
        }
        return done();
    }
};

/// The tickets page: the open tickets first, then every status page by page as the pupil scrolls, the tickets that
/// the pupil sent, a ticket's detail with its lesson, and the offer to start a ticket's lesson.
TEST_F(TutoringPages, TicketsScrollFilterOpenAndOfferTheirLesson)
{
    OpenBesideTheReportCard(4);
    ASSERT_TRUE(WaitForShown("ZentorTicketsViewPanel/Table"));
    // Of the 24 tickets to the demo pupil, 9 are open: one page.
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 9; }));
    EXPECT_EQ(Tickets().PagesCount(), 1);
    // The filter names a kind of ticket, the row says how this one stands.
    EXPECT_EQ(Tickets().ticket_status_main_label->Text(), "Відкриті");
    for (const ZentorTicketItemBase* row : ShownTickets()) {
        EXPECT_EQ(row->ticketStatusLabel->Text(), "Відкрито");
        EXPECT_EQ(row->ticketAuthorLabel->Text(), school::demo::TEACHER);
        EXPECT_TRUE(row->ticketFromAuthorObj->IsActive());
    }
    RunFor(0.5s);
    Screenshot("journey_tickets_landscape");

    // Every status: three pages of ten, the second and third come only by scrolling to the end.
    Choose("ZentorTicketsViewPanel/TicketStatus", 0);
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 10; }));
    EXPECT_EQ(Tickets().PagesCount(), 3);
    RunFor(1s);
    EXPECT_EQ(ShownTickets().size(), 10U);
    ASSERT_TRUE(ScrollDownUntil("ZentorTicketsViewPanel/Scroll", [] { return ShownTickets().size() == 24; }));
    EXPECT_EQ(Tickets().PageNumber(), 3);
    ScrollDownUntil("ZentorTicketsViewPanel/Scroll", [] { return false; });
    EXPECT_EQ(Tickets().PageNumber(), 3);
    EXPECT_EQ(ShownTickets().size(), 24U);
    std::set<std::string> uuids;
    for (const ZentorTicketItemBase* row : ShownTickets())
        uuids.insert(row->Container()->UUID());
    EXPECT_EQ(uuids.size(), 24U);

    // The pupil's own tickets name whom they went to.
    Choose("ZentorTicketsViewPanel/TicketAssign", 1);
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 3; }));
    RunFor(1s);
    EXPECT_EQ(ShownTickets().size(), 3U);
    for (const ZentorTicketItemBase* row : ShownTickets()) {
        EXPECT_EQ(row->ticketTargetUserLabel->Text(), school::demo::CLASSMATE);
        EXPECT_FALSE(row->ticketFromAuthorObj->IsActive());
        EXPECT_TRUE(row->ticketTargetUserObj->IsActive());
    }
    Screenshot("journey_tickets_sent_landscape");

    Choose("ZentorTicketsViewPanel/TicketAssign", 0);
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 10; }));
    const auto lessonTicket = [] {
        for (ZentorTicketItemBase* row : ShownTickets()) {
            if (row->Container()->Payload()->Type() == qel3::ContainerType::QEL3YulmLesson)
                return row;
        }
        return static_cast<ZentorTicketItemBase*>(nullptr);
    };
    ASSERT_NE(lessonTicket(), nullptr);
    ZentorTicketItemBase& row = *lessonTicket();
    const std::string lessonUuid = row.Container()->Payload()->UUID();
    Click(row.Object());
    ASSERT_TRUE(WaitForShown("DetailZentorTicketPanel/Message"));
    EXPECT_TRUE(IsShown("BannerTopPanel/Back"));
    EXPECT_TRUE(Shows("Про запрошення"));
    ASSERT_TRUE(WaitForShown("DetailZentorTicketPanel/Lesson"));
    DetailZentorTicketPanelUI& detail = *BannerManager::Instance()->Panels().detail_zentor_ticket_panel_ui;
    EXPECT_EQ(detail.ticketMessageLabel->Text(), row.ticketMessageLabel->Text());
    EXPECT_EQ(detail._contentObj->Container()->UUID(), lessonUuid);
    EXPECT_FALSE(detail.ticketRewardDisciplineLabel->Text().empty());
    ASSERT_TRUE(WaitUntil([&] { return detail._contentObj->previewTexture->HasImage(); }));
    RunFor(0.5s);
    Screenshot("journey_ticket_detail_landscape");
    Rotate();
    RunFor(0.5s);
    Screenshot("journey_ticket_detail_portrait");
    Rotate();
    RunFor(0.5s);
    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DetailZentorTicketPanel"));

    // The lesson button asks first; the lesson is the one that the ticket names.
    ASSERT_NE(lessonTicket(), nullptr);
    Click(*lessonTicket()->contentTypeLessonObject);
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    EXPECT_TRUE(Shows("Почати цей урок"));
    const std::string name = BannerManager::Instance()->ZentorLessonContainerName();
    EXPECT_TRUE(name.ends_with("_intro")) << name;
    RunFor(0.5s);
    Screenshot("journey_ticket_lesson_offer_landscape");
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));

    // Two lesson buttons in quick succession: the second lesson is offered, although the first answer comes last.
    std::vector<ZentorTicketItemBase*> twoLessons;
    for (ZentorTicketItemBase* ticket : ShownTickets()) {
        const auto& payload = *ticket->Container()->Payload();
        if (payload.Type() == qel3::ContainerType::QEL3YulmLesson &&
            (twoLessons.empty() || twoLessons.front()->Container()->Payload()->UUID() != payload.UUID()))
            twoLessons.push_back(ticket);
    }
    ASSERT_GE(twoLessons.size(), 2U);
    Server().AddFault({.kind = school::Fault::Kind::Hang,
                       .match = "/containers/" + twoLessons[0]->Container()->Payload()->UUID() + "/"});
    Click(*twoLessons[0]->contentTypeLessonObject);
    ASSERT_TRUE(WaitUntil([&] {
        return !Server().Requests("/containers/" + twoLessons[0]->Container()->Payload()->UUID() + "/").empty();
    }));
    Click(*twoLessons[1]->contentTypeLessonObject);
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    const std::string second = BannerManager::Instance()->ZentorLessonContainerName();
    EXPECT_NE(second, "");
    Server().ReleaseHung();
    RunFor(1s);
    EXPECT_EQ(BannerManager::Instance()->ZentorLessonContainerName(), second);
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));

    // In portrait a tap on a subject group brings the list over the report card, with only that group's tickets.
    Rotate();
    RunFor(0.5s);
    const std::set<int> earthAndSpace = PressTheGroupOf(school::GEOGRAPHY);
    ASSERT_TRUE(WaitForShown("ZentorTicketsViewPanel/Table"));
    ASSERT_TRUE(WaitUntil([] { return !ShownTickets().empty(); }));
    RunFor(1.5s);
    // Geography and astronomy: twelve of the 24.
    EXPECT_EQ(Tickets().PagesCount(), 2);
    for (const ZentorTicketItemBase* row : ShownTickets())
        EXPECT_TRUE(earthAndSpace.contains(row->Container()->Payload()->TheExperienceReward().StudySubjectID()));
    Screenshot("journey_tickets_subject_portrait");
}

/// The hub lets the tickets page go once the pupil has opened two other pages, here while its rows are still coming
/// in. Opened again, it lists the tickets of the subject and the status that the pupil picked, from the top.
TEST_F(TutoringPages, TicketsLetGoWhileTheirRowsCameInComeBackWithTheSubjectAndStatusPicked)
{
    OpenBesideTheReportCard(4);
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 9; }));
    Choose("ZentorTicketsViewPanel/TicketStatus", 0);
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 10; }));
    // The subject's tickets are answered once the pupil has left for other pages, and come in on the hidden page.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = TutoringQueries::TICKET_SUBJECT_KEY});
    const std::set<int> earthAndSpace = PressTheGroupOf(school::GEOGRAPHY);
    const std::string status = Tickets().ticket_status_main_label->Text();

    const Ref<ZentorTicketsPanelUI> left = &Tickets();
    const auto rowsIn = [&] {
        return std::ranges::count_if(left->Rows(), [](const auto& row) { return row && row->Object().IsActive(); });
    };
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tasks"));
    ASSERT_EQ(rowsIn(), 0);
    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil([&] { return rowsIn() > 0; }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tutor"));
    EXPECT_FALSE(left) << "still built";
    RunFor(2s);

    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    if (!IsShown("ZentorTicketsViewPanel/Table"))
        Choose("GamesViewPanel/ContentType", 4);
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 10; }));
    RunFor(1.5s);
    EXPECT_EQ(Tickets().ticket_status_main_label->Text(), status);
    EXPECT_EQ(Tickets().PagesCount(), 2) << "twelve of the 24";
    for (const ZentorTicketItemBase* row : ShownTickets())
        EXPECT_TRUE(earthAndSpace.contains(row->Container()->Payload()->TheExperienceReward().StudySubjectID()));
    EXPECT_EQ(Tickets().scroll_view->Offset(), 0);
}

/// The lessons page over the recycled list: 48 lessons in pages of 20, all reached by scrolling down; pictures,
/// what the pupil has gained, the offer to start one; then the templates.
TEST_F(TutoringPages, LessonsAndTemplatesScrollAndOfferAStart)
{
    OpenBesideTheReportCard(2);
    ASSERT_TRUE(WaitForShown("ZentorContentViewPanel/Scroll"));
    ZentorContentInfinityList& list = *Lessons().infinity_scroll_list;
    ASSERT_TRUE(WaitUntil([&] { return list.SlotCount() == 48 && list.IsUpdatedByIndex(0); }));
    EXPECT_FALSE(list.IsUpdatedByIndex(20));
    // The demo pupil gained 10 from the first volcano lesson; the second one has no relation record.
    ASSERT_TRUE(WaitUntil([] {
        const ZentorContentItemBase* row = LessonRowNamed("volcanoes_intro");
        return row && row->lessonExpCountLabel->Text() == "10" && row->previewTexture->HasImage();
    }));
    EXPECT_EQ(LessonRowNamed("volcanoes_intro")->lessonStatusLabel->Text(), "Переглянуто");
    RunFor(1s);
    Screenshot("journey_lessons_landscape");
    Rotate();
    RunFor(0.5s);
    Screenshot("journey_lessons_portrait");
    Rotate();
    RunFor(0.5s);

    ASSERT_TRUE(ScrollDownUntil("ZentorContentViewPanel/Scroll", [&] { return list.IsUpdatedByIndex(47); }));
    for (int slot = 0; slot < 48; ++slot)
        EXPECT_TRUE(list.IsUpdatedByIndex(slot)) << slot;
    RunFor(0.5s);
    Screenshot("journey_lessons_end_landscape");

    ZentorContentItemBase* shown = nullptr;
    for (int i = 0; i < list.PoolSize() && !shown; ++i) {
        ZentorContentItemBase* row = list.RowAt(i);
        if (row && row->Container() && row->Object().IsActive() &&
            Lessons().scroll_view->IsInView(*row->lessonNameLabel))
            shown = row;
    }
    ASSERT_NE(shown, nullptr);
    const std::string name = shown->LessonContainerName();
    Click(*shown->lessonNameLabel);
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    EXPECT_EQ(BannerManager::Instance()->ZentorLessonContainerName(), name);
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_EQ(BannerManager::Instance()->ZentorLessonContainerName(), "");

    // The templates: 24, in two pages.
    Choose("ZentorContentViewPanel/ContentType", 3);
    ASSERT_TRUE(WaitUntil([&] { return Lessons().ContentKind() == ZentorContentType::Template; }));
    ASSERT_TRUE(WaitUntil([&] { return list.SlotCount() == 24 && list.IsUpdatedByIndex(0); }));
    ASSERT_TRUE(ScrollDownUntil("ZentorContentViewPanel/Scroll", [&] { return list.IsUpdatedByIndex(23); }));
    RunFor(0.5s);
    Screenshot("journey_templates_landscape");

    // The pupil's one school is the source, by its name.
    EXPECT_FALSE(Lessons().content_source_main_label->Text().empty());

    // In portrait a tap on a subject group brings the list over the report card, with only that group's lessons.
    Choose("ZentorContentViewPanel/ContentType", 2);
    ASSERT_TRUE(WaitUntil([&] { return list.SlotCount() == 48 && list.IsUpdatedByIndex(0); }));
    Rotate();
    RunFor(0.5s);
    const std::set<int> earthAndSpace = PressTheGroupOf(school::GEOGRAPHY);
    // Volcanoes, oceans and planets, four forms each.
    ASSERT_TRUE(WaitUntil([&] { return list.SlotCount() == 12 && list.IsUpdatedByIndex(11); }));
    for (int i = 0; i < list.PoolSize(); ++i) {
        if (const ZentorContentItemBase* row = list.RowAt(i); row && row->Container() && row->Object().IsActive())
            EXPECT_TRUE(earthAndSpace.contains(row->Container()->Payload()->SubjectID()));
    }
    RunFor(1s);
    Screenshot("journey_lessons_subject_portrait");
}

/// Rows beyond a list's view would cost each frame as much as those in it: the lessons' pool and the tickets draw only
/// what is in view, after scrolling, after a jump of the bar and after a turn of the screen.
TEST_F(TutoringPages, OnlyTheRowsInViewAreDrawn)
{
    OpenBesideTheReportCard(2);
    ZentorContentInfinityList& list = *Lessons().infinity_scroll_list;
    ASSERT_TRUE(WaitUntil([&] { return list.SlotCount() == 48 && list.IsUpdatedByIndex(0); }));
    const auto lessonRows = [&] {
        std::vector<const SceneObject*> rows;
        for (const Ref<SceneObject>& row : list.Rows())
            rows.push_back(row.get());
        return rows;
    };
    const ScrollView& lessons = *Lessons().scroll_view;
    RunFor(0.5s);
    ExpectOnlyTheRowsInViewDrawn(lessons, lessonRows());
    ASSERT_TRUE(ScrollDownUntil("ZentorContentViewPanel/Scroll", [&] { return list.min_data_index() > 12; }));
    RunFor(0.5s);
    ExpectOnlyTheRowsInViewDrawn(lessons, lessonRows());
    // In portrait the card covers the list; turned back, the list is laid out anew.
    Rotate();
    RunFor(0.5s);
    Rotate();
    RunFor(0.5s);
    ExpectOnlyTheRowsInViewDrawn(lessons, lessonRows());
    Lessons().scroll_view->SetOffset(24 * 156.0);
    RunFor(0.5s);
    ExpectOnlyTheRowsInViewDrawn(lessons, lessonRows());

    Choose("ZentorContentViewPanel/ContentType", 4);
    ASSERT_TRUE(WaitForShown("ZentorTicketsViewPanel/Table"));
    Choose("ZentorTicketsViewPanel/TicketStatus", 0);
    ASSERT_TRUE(WaitUntil([] { return ShownTickets().size() == 10; }));
    const auto ticketRows = [] {
        std::vector<const SceneObject*> rows;
        for (const auto& row : Tickets().Rows())
            rows.push_back(row ? &row->Object() : nullptr);
        return rows;
    };
    // The rows of a page are laid out below the view without a scroll.
    RunFor(1s);
    ExpectOnlyTheRowsInViewDrawn(*Tickets().scroll_view, ticketRows());
    ASSERT_TRUE(ScrollDownUntil("ZentorTicketsViewPanel/Scroll", [] { return ShownTickets().size() == 24; }));
    RunFor(1s);
    ExpectOnlyTheRowsInViewDrawn(*Tickets().scroll_view, ticketRows());
    Tickets().scroll_view->ResetPosition();
    RunFor(0.5s);
    ExpectOnlyTheRowsInViewDrawn(*Tickets().scroll_view, ticketRows());
}

/// Every tutoring screen in each language and both orientations, for the eye: a missing text fails the journey.
TEST_F(TutoringPages, EveryTutoringScreenReadsInEachLanguageAndEachOrientation)
{
    OpenBesideTheReportCard(4);
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        const std::string shot = "tutoring_" + EnumName(language) + "_";
        ASSERT_TRUE(WaitForShown("ZentorTicketsViewPanel/Table"));
        ASSERT_TRUE(WaitUntil([] { return ShownLessonTicket() != nullptr; }));
        RunFor(1.5s);
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        Screenshot(shot + "tickets_landscape");

        Click(ShownLessonTicket()->Object());
        ASSERT_TRUE(WaitForShown("DetailZentorTicketPanel/Message"));
        ASSERT_TRUE(WaitForShown("DetailZentorTicketPanel/Lesson"));
        RunFor(1s);
        Screenshot(shot + "ticket_detail_landscape");
        Resize(720, 1280);
        RunFor(1s);
        Screenshot(shot + "ticket_detail_portrait");
        Resize(1280, 720);
        RunFor(0.5s);
        Click("BannerTopPanel/Back");
        ASSERT_TRUE(WaitForHidden("DetailZentorTicketPanel"));

        Click(*ShownLessonTicket()->contentTypeLessonObject);
        ASSERT_TRUE(WaitForShown("YesNoPanel"));
        RunFor(0.5s);
        Screenshot(shot + "lesson_offer_landscape");
        Resize(720, 1280);
        RunFor(0.5s);
        Screenshot(shot + "lesson_offer_portrait");
        Click("YesNoPanel/No");
        ASSERT_TRUE(WaitForHidden("YesNoPanel"));
        Resize(1280, 720);
        RunFor(0.5s);

        Choose("ZentorTicketsViewPanel/ContentType", 2);
        ASSERT_TRUE(WaitUntil([] { return Lessons().infinity_scroll_list->IsUpdatedByIndex(0); }));
        RunFor(1.5s);
        Screenshot(shot + "lessons_landscape");
        Resize(720, 1280);
        RunFor(1s);
        Screenshot(shot + "lessons_portrait");
        Resize(1280, 720);
        RunFor(0.5s);
        Choose("ZentorContentViewPanel/ContentType", 3);
        ASSERT_TRUE(WaitUntil([] { return Lessons().ContentKind() == ZentorContentType::Template; }));
        ASSERT_TRUE(WaitUntil([] { return Lessons().infinity_scroll_list->IsUpdatedByIndex(0); }));
        RunFor(1.5s);
        Screenshot(shot + "templates_landscape");
        Choose("ZentorContentViewPanel/ContentType", 4);
    }

    // In portrait the lists come over the report card once a subject is chosen.
    Resize(720, 1280);
    RunFor(0.5s);
    Screenshot("tutoring_uk_report_card_portrait");
    PressTheGroupOf(school::GEOGRAPHY);
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        const std::string shot = "tutoring_" + EnumName(language) + "_";
        ASSERT_TRUE(WaitForShown("ZentorTicketsViewPanel/Table"));
        ASSERT_TRUE(WaitUntil([] { return !ShownTickets().empty(); }));
        RunFor(1.5s);
        Screenshot(shot + "tickets_portrait");
        Choose("ZentorTicketsViewPanel/ContentType", 2);
        ASSERT_TRUE(WaitUntil([] { return Lessons().infinity_scroll_list->IsUpdatedByIndex(0); }));
        RunFor(1.5s);
        Screenshot(shot + "lessons_portrait");
        Choose("ZentorContentViewPanel/ContentType", 4);
    }
}

} // namespace
} // namespace orbisk::test
