#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "data/catalogue/games/game_description_data.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shop/lists/recycled_grid.h"
#include "journeys/journey.h"
#include "platform/device/application_identity.h"
#include "scene/objects/scene_object.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/wire/fault.h"

#include <vector>

namespace orbisk::test {
namespace {

TEST_F(Journey, AGuestBrowsesTheCatalogueInBothOrientations)
{
    Launch();
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table"));
    EXPECT_FALSE(IsShown("GamesViewPanel/Empty"));
    RunFor(1s);
    Screenshot("catalogue_landscape");

    // A cell is scaled evenly, text and all, to its share of the width less the spacing between cells, so its shape is
    // the same on every screen. The shape of the first cell, after checking that the first row spans the width.
    const auto cellShape = [this](int columns) {
        auto& table = Find<QQuickItem>("GamesViewPanel/Table");
        const auto shown = [&](std::string_view cell) {
            auto& item = Find<QQuickItem>("GamesViewPanel/Table/" + std::string(cell) + "/Card");
            return item.mapRectToItem(&table, item.boundingRect());
        };
        const qreal spacing =
            BannerManager::Instance()->Panels().games_view_panel_ui->m_grid->property("spacing").toReal();
        const QRectF first = shown("0001");
        const QRectF last = shown(columns == 1 ? "0001" : "0002");
        EXPECT_NEAR(first.left(), 0, 0.5);
        EXPECT_NEAR(last.right(), table.width(), 0.5);
        EXPECT_NEAR(first.width(), (table.width() - (columns - 1) * spacing) / columns, 0.5);
        // The pill grows with the card: 32 of the card's natural 132.
        auto& pill = Find<QQuickItem>("GamesViewPanel/Table/0001/Card/Experience");
        EXPECT_NEAR(pill.mapRectToItem(&table, pill.boundingRect()).height() / first.height(), 32.0 / 132, 0.002);
        // It is drawn at that size rather than magnified, down to its last label: text and rounded shapes under a
        // scale do not share the renderer's batches, which costs memory when the drawing is in software. A picture,
        // such as the shadow, shares them all the same.
        std::vector<const QQuickItem*> open{&Find<QQuickItem>("GamesViewPanel/Table/0001")};
        while (!open.empty()) {
            const QQuickItem* item = open.back();
            open.pop_back();
            if (!item->inherits("QQuickImageBase") && !item->inherits("orbisk::ShadowFrame"))
                EXPECT_EQ(item->scale(), 1)
                    << item->objectName().toStdString() << " " << item->metaObject()->className();
            for (const QQuickItem* child : item->childItems())
                open.push_back(child);
        }
        return first.height() / first.width();
    };
    const qreal landscapeShape = cellShape(2);

    // A list shown anew, as after a pick of a subject, starts at its top, wherever the pupil had scrolled.
    {
        auto& scroll = Find<ScrollView>("GamesViewPanel/Scroll");
        scroll.SetOffset(200);
        Step();
        ASSERT_GT(scroll.Offset(), 0) << "the catalogue is too short to scroll";
        BannerManager::Instance()->Panels().games_view_panel_ui->ShowAllGamePreview(
            qel3::GameDescriptionData::GameTypes::Game);
        Step();
        EXPECT_EQ(scroll.Offset(), 0);
    }

    // This application itself is installed and up to date.
    const auto isActive = [this](std::string_view path) { return Find<SceneObject>(path).IsActive(); };
    ASSERT_TRUE(IsShown("BannerTopPanel/SignIn"));
    Click("GamesViewPanel/Table/0001");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Installed"));
    EXPECT_FALSE(IsShown("DescriptionGameInfoPanel/Install"));
    // Behind the back button the bar holds the menu's variant ready, also for a guest; back brings the sign-in one.
    EXPECT_TRUE(isActive("BannerTopPanel/Profile"));
    EXPECT_FALSE(isActive("BannerTopPanel/SignIn"));
    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DescriptionGameInfoPanel"));
    EXPECT_TRUE(IsShown("BannerTopPanel/SignIn"));
    EXPECT_FALSE(isActive("BannerTopPanel/Profile"));

    Click("GamesViewPanel/Table/0002");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Install"));
    // Not installed: the button asks before it opens the entry's page.
    Click("DescriptionGameInfoPanel/Install");
    ASSERT_TRUE(WaitForShown("YesNoPanel/Yes"));
    EXPECT_TRUE(Bridge().openedUrls.empty());
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    ASSERT_EQ(Bridge().openedUrls.size(), 1U);
    EXPECT_TRUE(Bridge().openedUrls[0].starts_with("http"));
    EXPECT_TRUE(IsShown("BannerTopPanel/Back"));
    EXPECT_FALSE(IsShown("DescriptionGameInfoPanel/Quests"));
    RunFor(1s);
    Screenshot("game_detail_landscape");
    Resize(720, 1280);
    RunFor(1s);
    Screenshot("game_detail_portrait");

    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DescriptionGameInfoPanel"));
    EXPECT_TRUE(IsShown("GamesViewPanel/Table"));
    RunFor(1s);
    Screenshot("catalogue_portrait");
    EXPECT_NEAR(cellShape(1), landscapeShape, 0.005);

    // The menu's tutor entry opens the details of that one entry.
    BannerManager::Instance()->OnZentorPressed();
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Name"));
    EXPECT_TRUE(Shows("Зентор"));
}

TEST_F(Journey, TheCatalogueShowsItsLoadingLookUntilTheEntriesArrive)
{
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "name=gamedata"});
    Launch();
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Loading"));
    EXPECT_TRUE(IsShown("ProcessingPanel"));
    EXPECT_FALSE(IsShown("GamesViewPanel/Empty"));
    EXPECT_FALSE(IsShown("GamesViewPanel/Table/0001"));
    Screenshot("catalogue_loading");

    Server().ReleaseHung();
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0001"));
    EXPECT_FALSE(IsShown("GamesViewPanel/Loading"));
    EXPECT_FALSE(IsShown("GamesViewPanel/Empty"));
}

/// Starting another application closes this one, so the pupil is told before, and may stay.
TEST_F(Journey, AnInstalledEntryStartsAfterSayingThatTheAppClosesAndOnlyOnce)
{
    Launch();
    Bridge().installed[school::demo::PackageId("star_counter")] = OwnVersion();
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    Click("GamesViewPanel/Table/0002");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Install"));
    EXPECT_TRUE(Shows(Localize("gameDescriptionData_status_InstalledAndUpToDate")));

    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        SCOPED_TRACE(EnumName(language));
        GameOptions::CurrentOptionsData().SetLanguage(language);
        Click("DescriptionGameInfoPanel/Install");
        ASSERT_TRUE(WaitForShown("YesNoPanel/No"));
        EXPECT_TRUE(Shows(Localize("attantion_window_msg_run_app")));
        ScreenshotBothWays("details_run_question_" + std::string(EnumName(language)));
        Click("YesNoPanel/No");
        ASSERT_TRUE(WaitForHidden("YesNoPanel"));
        EXPECT_TRUE(Bridge().launches.empty());
        EXPECT_EQ(Bridge().quitCount, 0);
    }

    Click("DescriptionGameInfoPanel/Install");
    ASSERT_TRUE(WaitForShown("YesNoPanel/Yes"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([this] { return Bridge().launches.size() == 1; }));
    EXPECT_EQ(Bridge().launches[0].packageId, school::demo::PackageId("star_counter"));
    EXPECT_EQ(Bridge().quitCount, 1);
    // The hub waits behind its busy panel until the window has the focus back; a press meanwhile starts nothing.
    RunFor(1.5s);
    EXPECT_TRUE(IsShown("ProcessingPanel"));
    Find<DescriptionGameInfoPanelUI>().DoInstallButtonPressed();
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("YesNoPanel"));
    EXPECT_EQ(Bridge().launches.size(), 1U);
    EXPECT_TRUE(Bridge().openedUrls.empty());
}

/// A catalogue of thousands: the demo's games and as many more of their own names, after the demo's in the list.
class ALargeCatalogue : public Journey {
protected:
    static constexpr int ADDED = 3000;

    void SetUp() override
    {
        Journey::SetUp();
        std::vector<school::Container> games;
        for (school::Container& entry : Server().Find("payload__type=103")) {
            if (entry.value.at("type") == "game")
                games.push_back(std::move(entry));
        }
        ASSERT_FALSE(games.empty());
        listed = static_cast<int>(games.size()) + ADDED;
        for (int i = 0; i < ADDED; ++i) {
            school::Container copy = games.front();
            copy.uuid.clear();
            copy.owner = fmt::format("extra_game_{:04}", i);
            copy.value.as_object()["tech_name"] = copy.owner;
            const std::string name = fmt::format("Extra {:04}", i);
            copy.value.as_object()["name"] = {{"sv", 0}, {"default", name}, {"dict", JsonObject{}}};
            Server().Put(copy);
        }
        Launch();
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        ASSERT_TRUE(WaitUntil([this] { return std::ssize(Page().ListedPreviews()) == listed; }))
            << Page().ListedPreviews().size() << " of " << listed;
        ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0001"));
    }

    GamesViewPanelUI& Page() { return Find<GamesViewPanelUI>("GamesViewPanel"); }
    ScrollView& Scroll() { return Find<ScrollView>("GamesViewPanel/Scroll"); }

    /// The cells a view can touch, and a line beyond each end.
    int PoolBound()
    {
        const qreal cell = Page().m_grid->LiveCells().front()->height();
        return Page().m_grid->Columns() * (static_cast<int>(std::ceil(Scroll().ViewLength() / cell)) + 3);
    }

    /// The entries whose icon has been asked for.
    int IconsAskedFor()
    {
        return static_cast<int>(std::ranges::count_if(Page().ListedPreviews(), [](const auto& preview) {
            const auto& icon = preview->GameInfo()->Icon();
            return icon->IsReady() || icon->IsLoading();
        }));
    }

    /// Scrolls a view at a time to the end, and gives the entries of the cells in view in the order first seen.
    std::vector<std::string> ScrollToTheEnd()
    {
        std::vector<std::string> seen;
        int lastIndex = -1;
        for (qreal offset = 0;; offset += Scroll().ViewLength()) {
            Scroll().SetOffset(offset);
            Step();
            for (const Ref<GameItemBase>& cell : Page().GetObjList()) {
                const int index =
                    Page().m_grid->IndexOf(cell->Object().parentItem() ? *cell->Object().parentItem() : cell->Object());
                if (index > lastIndex && Scroll().IsInView(cell->Object())) {
                    seen.push_back(cell->m_gameNameLabel->Text());
                    lastIndex = index;
                }
            }
            EXPECT_LE(Page().m_grid->PoolSize(), PoolBound()) << "at " << offset;
            if (Scroll().Offset() < offset)
                break;
        }
        return seen;
    }

    static std::string NameOf(const GamesViewPanelUI::Preview& preview)
    {
        return preview->GameName()[BannerManager::CurrentLanguage()];
    }

    int listed = 0;
};

TEST_F(ALargeCatalogue, KeepsItsCellsToTheViewAndShowsEveryEntryWithItsOwnIconAtTheEnd)
{
    RunFor(0.5s);
    EXPECT_LE(Page().m_grid->PoolSize(), PoolBound());
    // Only the icons of cells shown are fetched, not one per entry.
    EXPECT_LE(IconsAskedFor(), Page().m_grid->PoolSize());

    const std::vector<std::string> seen = ScrollToTheEnd();
    std::vector<std::string> expected;
    for (const auto& preview : Page().ListedPreviews())
        expected.push_back(NameOf(preview));
    EXPECT_EQ(seen, expected);

    // The last cell shows the last entry, its name and, once it has come, its icon.
    const auto& last = Page().ListedPreviews().back();
    const Ref<GameItemBase> cell = Page().GetObjList().back();
    ASSERT_EQ(cell->GamePreviewInfo(), last);
    EXPECT_EQ(cell->m_gameNameLabel->Text(), NameOf(last));
    ASSERT_TRUE(WaitUntil([&] { return last->IconSD().has_value() && cell->m_gameIconTexture->IsActive(); }));
    EXPECT_EQ(cell->m_gameIconTexture->Image(), *last->IconSD());
    EXPECT_FALSE(cell->m_gameIconDefaultSprite->IsActive());
    // Its larger sizes are there too, decoded when asked for.
    const std::optional<QImage> hd = last->IconHD();
    const std::optional<QImage> xhd = last->IconXHD();
    ASSERT_TRUE(hd && xhd);
    EXPECT_LT(last->IconSD()->width(), hd->width());
    EXPECT_LT(hd->width(), xhd->width());
}

TEST_F(ALargeCatalogue, ACellThatMovesOnWhileItsIconIsOnItsWayShowsItsOwnEntrysIcon)
{
    // Once the icons of the cells in view have come, each cell shows that of its own entry.
    const auto expectOwnIcons = [&](std::string_view where) {
        std::vector<Ref<GameItemBase>> cells;
        for (const Ref<GameItemBase>& cell : Page().GetObjList()) {
            if (cell->GamePreviewInfo() && Scroll().IsInView(cell->Object()))
                cells.push_back(cell);
        }
        ASSERT_FALSE(cells.empty()) << where;
        ASSERT_TRUE(WaitUntil([&] {
            return std::ranges::all_of(cells, [](const Ref<GameItemBase>& cell) {
                return cell->GamePreviewInfo()->IconSD().has_value() && cell->m_gameIconTexture->IsActive();
            });
        })) << where;
        for (const Ref<GameItemBase>& cell : cells)
            EXPECT_EQ(cell->m_gameIconTexture->Image(), *cell->GamePreviewInfo()->IconSD())
                << where << ": " << cell->m_gameNameLabel->Text();
    };
    // The first view's icons are asked for, and before they come its cells move on to the added entries.
    Step();
    Scroll().SetOffset(Scroll().ContentLength() / 2);
    Step();
    expectOwnIcons("halfway");
    Scroll().SetOffset(0);
    Step();
    expectOwnIcons("back at the top");
}

TEST_F(ALargeCatalogue, AFilterShowsItsEntriesInOrderAndAllComeBackAfter)
{
    // Every other entry, a list of its own: the cells must show it and nothing of the full list.
    std::vector<GamesViewPanelUI::Preview> some;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < Page().ListedPreviews().size(); i += 2) {
        some.push_back(Page().ListedPreviews()[i]);
        expected.push_back(NameOf(Page().ListedPreviews()[i]));
    }
    const std::vector<GamesViewPanelUI::Preview> all = Page().ListedPreviews();
    Scroll().SetOffset(Scroll().ContentLength());
    Step();
    Page().ShowFiltredGamePreview(qel3::Indexator<GamesViewPanelUI::Preview>(some));
    Step();
    EXPECT_EQ(Scroll().Offset(), 0);
    EXPECT_EQ(ScrollToTheEnd(), expected);

    Page().ShowAllGamePreview(qel3::GameDescriptionData::GameTypes::Game);
    Step();
    EXPECT_EQ(Page().ListedPreviews(), all);
    EXPECT_EQ(ScrollToTheEnd().size(), all.size());
}

} // namespace
} // namespace orbisk::test
