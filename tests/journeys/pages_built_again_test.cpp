#include "app_services/localization/localize.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "hub/content/catalogue/catalogue_listing.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/content/tasks/task_previews.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/flows/shop/shop_flow.h"
#include "hub/shell/hub_events.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_purchase.h"
#include "hub/shop/goods/goods_rows.h"
#include "journeys/journey.h"
#include "scene/objects/deferred.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/wire/fault.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace orbisk::test {
namespace {

HubPanels& Panels()
{
    return BannerManager::Instance()->Panels();
}

/// The card's subjects, each with its parts, by id.
std::vector<std::vector<int>> IdsOf(const std::vector<ReportCardRoot>& roots)
{
    std::vector<std::vector<int>> ids;
    for (const ReportCardRoot& root : roots) {
        std::vector<int>& line = ids.emplace_back(1, root.line.subject->Id());
        for (const ReportCardLine& part : root.parts)
            line.push_back(part.subject->Id());
    }
    return ids;
}

bool IsCardListed()
{
    return ReportCardPanelUI::Instance() && !ReportCardPanelUI::Instance()->Roots().empty();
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

    /// The school changes the pupil's info, which tells the pupil's period, and the push has it asked for again by its
    /// uuid: that request waits for `ReleaseHung`.
    void HoldThePupilsInfo()
    {
        const std::string info = Server().Get(school::demo::PUPIL, "index_container").uuid;
        Server().AddFault({.kind = school::Fault::Kind::Hang, .match = info});
        Server().Edit(info, [](school::Container&) {});
        ASSERT_TRUE(WaitUntil([this] { return Server().HungCount() > 0; }));
    }

    /// Opens the report card, and lets it run until its loads have ended and it would have listed its subjects.
    void OpenTheCardWhileTheInfoIsHeld()
    {
        const auto opened = std::make_shared<int>(0);
        HubEvents::Instance().OnReportCardLoadAndOpen.Add(this, [opened] { ++*opened; });
        ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
        ASSERT_TRUE(WaitUntil([opened] { return *opened > 0; }));
        for (int frame = 0; frame < 10; ++frame)
            Step();
        ASSERT_EQ(Server().HungCount(), 1) << "the info came before the card was made";
    }

    std::string GameOnDetails()
    {
        return Find<DescriptionGameInfoPanelUI>().GamePreviewInfo()->GameInfo()->TechnicalName();
    }

    /// Opens the shop until its goods are listed, and gives the page.
    ShopPanel& OpenShop()
    {
        OpenFromTheMenu("Shop");
        EXPECT_TRUE(WaitUntil([] { return ShopPanel::Instance() && !ShopPanel::Instance()->Rows().empty(); }));
        EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
        RunFor(0.5s);
        return *ShopPanel::Instance();
    }

    static std::vector<std::string> UuidsOf(const std::vector<GoodsPanel::GoodsPtr>& goods)
    {
        std::vector<std::string> uuids;
        for (const auto& good : goods)
            uuids.push_back(good->UUID());
        return uuids;
    }

    static GoodClickable* RowOf(const std::string& uuid)
    {
        for (GoodClickable* row : ShopPanel::Instance()->Rows()) {
            if (row && row->Good && row->Good->UUID() == uuid)
                return row;
        }
        return nullptr;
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

TEST_F(PagesBuiltAgain, TheCatalogueLetGoKeepsNoIconDecodedAndShowsThemAllWhenBuiltAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Games"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const auto decoded = [] {
        return std::ranges::count_if(CatalogueListing::Current()->Listed(),
                                     [](const auto& preview) { return preview->IconSD().has_value(); });
    };
    const auto cellsShowIcons = [] {
        const auto cells = Panels().games_view_panel_ui->GetObjList();
        return !cells.empty() && std::ranges::all_of(cells, [](const Ref<GameItemBase>& cell) {
            return !cell->GamePreviewInfo() || cell->m_gameIconTexture->HasImage();
        });
    };
    ASSERT_TRUE(WaitUntil(cellsShowIcons));
    ASSERT_GT(decoded(), 0);

    // Pages that show no entry of the catalogue.
    for (const char* entry : {"Tasks", "ChangeProfile"})
        ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(entry));
    RunFor(1s);
    ASSERT_EQ(Panels().games_view_panel_ui.built(), nullptr);
    EXPECT_EQ(decoded(), 0) << "the listing keeps the icons of a page let go";

    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Games"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    EXPECT_TRUE(WaitUntil(cellsShowIcons));
    EXPECT_GT(decoded(), 0);
}

TEST_F(PagesBuiltAgain, TheOptionsCountAmongThePagesAndAreLetGoLikeThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Books"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const Ref<GamesViewPanelUI> books = Panels().games_view_panel_ui.built();
    const Deferred& options = *Deferred::Naming("OptionsPage");

    // No back leads from the options to the page left for them: it is let go once its hiding has played out.
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Options"));
    ASSERT_TRUE(WaitForShown("OptionsPage/Apply"));
    RunFor(1s);
    EXPECT_FALSE(books) << "kept under the options";
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tasks"));
    RunFor(1s);
    EXPECT_TRUE(options.IsBuilt()) << "let go with one page opened since";
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tutor"));
    RunFor(1s);
    EXPECT_FALSE(options.IsBuilt()) << "still built";

    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Options"));
    ASSERT_TRUE(WaitForShown("OptionsPage/Apply"));
    EXPECT_EQ(Find<Label>("BannerTopPanel/Title").Text(), Localize("profile_options"));
    ScreenshotBothWays("options_built_again");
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

/// The school changes the pupil's info while the card is let go, and the pupil comes back to the card while that info
/// is being loaded again: the card lists the subjects of the pupil's period once the info is in, as it did before.
TEST_F(PagesBuiltAgain, TheReportCardBuiltAgainWhileThePupilsInfoIsLoadedAgainListsThePupilsPeriod)
{
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    ASSERT_TRUE(WaitUntil(IsCardListed));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const Ref<ReportCardPanelUI> left = ReportCardPanelUI::Instance();
    const auto listed = IdsOf(left->Roots());
    ASSERT_NO_FATAL_FAILURE(OpenThreeOthers());
    ASSERT_FALSE(left) << "still built";

    ASSERT_NO_FATAL_FAILURE(HoldThePupilsInfo());
    ASSERT_NO_FATAL_FAILURE(OpenTheCardWhileTheInfoIsHeld());

    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil(IsCardListed));
    EXPECT_EQ(IdsOf(ReportCardPanelUI::Instance()->Roots()), listed);
}

/// The pupil leaves the card while it waits for the pupil's info, and it is let go: the info that comes later finds
/// nothing of it, and the card opened again lists the pupil's period.
TEST_F(PagesBuiltAgain, AReportCardLetGoWhileItWaitsForThePupilsInfoLeavesNothingBehind)
{
    ASSERT_NO_FATAL_FAILURE(HoldThePupilsInfo());
    ASSERT_NO_FATAL_FAILURE(OpenTheCardWhileTheInfoIsHeld());
    const Ref<ReportCardPanelUI> left = ReportCardPanelUI::Instance();
    ASSERT_TRUE(left);
    ASSERT_NO_FATAL_FAILURE(OpenThreeOthers());
    ASSERT_FALSE(left) << "still built";

    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil([] {
        const auto info = qel3::PlayerProfile::Instance().PublicData()->IndexedInfo();
        return info->IsReady() && !info->IsLoading();
    }));
    RunFor(0.5s);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    EXPECT_TRUE(WaitUntil(IsCardListed));
}

/// The pupil picks every period while the pupil's info is loaded again, and the hub asks the card for its period once
/// more before the info is in, as when it opens the card: the card still lists every period once the info is in.
TEST_F(PagesBuiltAgain, ACardAskedForItsPeriodAgainWhileItWaitsForThePupilsInfoListsThatPeriod)
{
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    ASSERT_TRUE(WaitUntil(IsCardListed));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ReportCardPanelUI* card = ReportCardPanelUI::Instance();
    ASSERT_NO_FATAL_FAILURE(HoldThePupilsInfo());

    FilterForOmniSelectorManager::Instance()->period_type_filter.SetValue(1);
    card->OnChangePeriodType();
    for (int frame = 0; frame < 10; ++frame)
        Step();
    ASSERT_TRUE(card->Roots().empty()) << "listed before the info came";
    card->PeriodTypeUpdateCurrentType();

    Server().ReleaseHung();
    EXPECT_TRUE(WaitUntil(IsCardListed));
}

TEST_F(PagesBuiltAgain, TheShopComesBackWithItsGoodsInTheirOrderAndItsWayToPay)
{
    const Ref<ShopPanel> left = &OpenShop();
    const std::vector<std::string> goods = UuidsOf(left->ListedGoods());
    const int selected = left->SelectedSystem;
    ASSERT_GE(goods.size(), 2U);
    left->GoodsScrollView->SetOffset(120);
    Step();

    ASSERT_NO_FATAL_FAILURE(OpenThreeOthers());
    EXPECT_FALSE(left) << "still built";

    const ShopPanel& again = OpenShop();
    EXPECT_EQ(UuidsOf(again.ListedGoods()), goods);
    EXPECT_EQ(again.SelectedSystem, selected);
    EXPECT_TRUE(IsShown("ShopPanel/PaySystems/Hollent"));
    // The shop opens at its top, as it always has.
    EXPECT_EQ(again.GoodsScrollView->Offset(), 0);
    ScreenshotBothWays("shop_built_again");
}

/// The goods are most of what the shop holds at a large school: they go with the page, and the page built again reads
/// them anew.
TEST_F(PagesBuiltAgain, TheShopLetGoLetsItsGoodsGo)
{
    std::vector<std::weak_ptr<const void>> listed;
    for (const auto& good : OpenShop().ListedGoods())
        listed.emplace_back(good);
    ASSERT_GE(listed.size(), 2U);

    ASSERT_NO_FATAL_FAILURE(OpenThreeOthers());
    ASSERT_FALSE(ShopPanel::Instance()) << "still built";
    EXPECT_EQ(std::ranges::count_if(listed, [](const auto& good) { return !good.expired(); }), 0);

    EXPECT_EQ(OpenShop().GoodsCount(), listed.size());
}

/// The pupil leaves the shop while the school is still taking a purchase in: its answer, when it comes, is told once,
/// and the shop built again shows the good as owned.
TEST_F(PagesBuiltAgain, APurchaseUnderWayWhenTheShopIsLetGoEndsOnce)
{
    const Ref<ShopPanel> left = &OpenShop();
    GoodClickable* forSale = nullptr;
    for (GoodClickable* row : left->Rows()) {
        if (!forSale && row && row->IsActive && row->IsSufficientFundsForPurchase())
            forSale = row;
    }
    ASSERT_NE(forSale, nullptr);
    const std::string uuid = forSale->Good->UUID();
    GoodsPurchase& purchase = BannerManager::Instance()->Shop().Purchase();
    int completed = 0;
    int failed = 0;
    purchase.OnBuyComplete.Add(this, [&] { ++completed; });
    purchase.OnBuyFailed.Add(this, [&] { ++failed; });

    // The purchase waits for the school's answer to its post, which is given up on only after a request's time-out.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "0016_general_buy"});
    Click(forSale->Object());
    ASSERT_TRUE(WaitForShown("ConfirmPurchasePanel/Yes"));
    RunFor(0.3s);
    Click("ConfirmPurchasePanel/Yes");
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() > 0; }));
    ASSERT_TRUE(WaitForShown("ProcessingPanel/Abort"));
    RunFor(0.3s);
    Click("ProcessingPanel/Abort");
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_NO_FATAL_FAILURE(OpenThreeOthers());
    ASSERT_FALSE(left) << "still built";
    EXPECT_TRUE(purchase.IsRunning());

    Server().ReleaseHung();
    ASSERT_TRUE(WaitForShown("PurchaseCompletedPanel/Ok"));
    ASSERT_TRUE(WaitUntil([&] { return !purchase.IsRunning(); }));
    RunFor(1s);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Server().Events("0016_general_buy").size(), 1U);
    EXPECT_FALSE(IsShown("ProcessingPanel"));
    EXPECT_EQ(ShopPanel::Instance(), nullptr) << "built again by the answer";
    Click("PurchaseCompletedPanel/Ok");
    ASSERT_TRUE(WaitForHidden("PurchaseCompletedPanel"));

    OpenShop();
    ASSERT_TRUE(WaitUntil([&] { return RowOf(uuid) && !RowOf(uuid)->IsActive; })) << "not shown as owned";
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace orbisk::test
