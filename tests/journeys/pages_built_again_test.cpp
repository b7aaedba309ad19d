#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "hub/content/catalogue/catalogue_listing.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/tasks/task_previews.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "journeys/journey.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "school_server/demo/demo.h"

#include <cmath>
#include <string>
#include <vector>

namespace orbisk::test {
namespace {

HubPanels& Panels()
{
    return BannerManager::Instance()->Panels();
}

std::vector<std::string> NamesOf(const std::vector<CatalogueListing::Preview>& previews)
{
    std::vector<std::string> names;
    for (const auto& preview : previews)
        names.push_back(preview->GameInfo()->TechnicalName());
    return names;
}

/// The pages that are built only while the pupil is near them: each is left for three others, which lets it go, and
/// comes back as the pupil left it; what other pages read of it is there all the same.
class PagesBuiltAgain : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL));
    }

    /// Three other pages, after which a page not among them is let go.
    void OpenThreeOthers()
    {
        for (const char* entry : {"Tasks", "Tutor", "ChangeProfile"}) {
            ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(entry));
            RunFor(1s);
        }
    }

    std::string GameOnDetails()
    {
        return Find<DescriptionGameInfoPanelUI>().GamePreviewInfo()->GameInfo()->TechnicalName();
    }
};

TEST_F(PagesBuiltAgain, TheBooksComeBackListedAsLeftAndAGamesDetailsOpenWithoutThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Books"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const Ref<GamesViewPanelUI> left = Panels().games_view_panel_ui.built();
    const std::vector<std::string> books = NamesOf(left->ListedPreviews());
    const std::string contentType = left->content_type_main_label->Text();
    ASSERT_FALSE(books.empty());

    ASSERT_NO_FATAL_FAILURE(OpenThreeOthers());
    EXPECT_FALSE(left) << "still built";

    // The menu's tutor entry and a task's game open their details from the catalogue itself.
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tutor"));
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Name"));
    EXPECT_EQ(GameOnDetails(), school::demo::TUTOR);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tasks"));
    TasksViewPanelUI& tasks = *Panels().tasks_view_panel_ui;
    ASSERT_TRUE(WaitUntil([&] { return tasks.GetTaskFilter() && tasks.GetTaskFilter()->FilteredCount() > 0; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    Click(tasks.GetTaskFilter()->FilteredItems()[0]->Preview()->Object());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Game"));
    RunFor(0.5s);
    Click("DetailTaskInfoPanel/Game");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Quests"));
    EXPECT_FALSE(GameOnDetails().empty());
    EXPECT_EQ(Panels().games_view_panel_ui.built(), nullptr) << "built again for another page";
    for (const char* details : {"DescriptionGameInfoPanel", "DetailTaskInfoPanel"}) {
        Click("BannerTopPanel/Back");
        ASSERT_TRUE(WaitForHidden(details));
    }

    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Books"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const GamesViewPanelUI& again = *Panels().games_view_panel_ui.built();
    EXPECT_EQ(NamesOf(again.ListedPreviews()), books);
    EXPECT_EQ(again.content_type_main_label->Text(), contentType);
    // The catalogue opens at its top, as it always has.
    EXPECT_EQ(again.m_scroll_view->Offset(), 0);
    ScreenshotBothWays("books_built_again");
}

TEST_F(PagesBuiltAgain, TheReportCardComesBackWithItsSubjectItsFoldsAndWhereItWasScrolled)
{
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    ASSERT_TRUE(
        WaitUntil([] { return ReportCardPanelUI::Instance() && !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(0.5s);
    const Ref<ReportCardPanelUI> left = ReportCardPanelUI::Instance();
    const auto& roots = left->Roots();
    const auto folded = std::ranges::find_if(roots, [](const ReportCardRoot& root) { return !root.parts.empty(); });
    ASSERT_NE(folded, roots.end()) << "no subject with parts to fold";
    const int foldedId = folded->line.subject->Id();
    ASSERT_GE(roots.size(), 2U);
    const ReportCardPanelUI::LineRef tapped{.root = static_cast<int>(roots.size()) - 1};
    const auto subject = left->LineAt(tapped).subject;
    Click(left->Reveal(tapped)->Object());
    ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() == subject; }));
    RunFor(0.5s);
    left->SetPartsShown(static_cast<int>(folded - roots.begin()), false);
    RunFor(0.2s);
    ASSERT_FALSE(folded->parts_shown);
    auto& scroll = *left->m_scroll_view;
    const qreal offset = std::floor((scroll.ContentLength() - scroll.ViewLength()) / 2);
    ASSERT_GT(offset, 0) << "a card that does not scroll shows no fault";
    scroll.SetOffset(offset);
    RunFor(0.2s);
    ASSERT_EQ(scroll.Offset(), offset);
    const std::string shownSubject = left->selected_subject_main_label->Text();

    ASSERT_NO_FATAL_FAILURE(OpenThreeOthers());
    EXPECT_FALSE(left) << "still built";

    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    ASSERT_TRUE(
        WaitUntil([] { return ReportCardPanelUI::Instance() && !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(0.5s);
    const ReportCardPanelUI& again = *ReportCardPanelUI::Instance();
    EXPECT_EQ(BannerManager::Instance()->GetCurrentSelectedSubject(), subject);
    EXPECT_EQ(again.selected_subject_main_label->Text(), shownSubject);
    const auto root = again.FindSubject(foldedId);
    ASSERT_TRUE(root);
    EXPECT_FALSE(again.Roots()[root->root].parts_shown);
    EXPECT_EQ(again.m_scroll_view->Offset(), offset);
    ScreenshotBothWays("report_card_built_again");
}

} // namespace
} // namespace orbisk::test
