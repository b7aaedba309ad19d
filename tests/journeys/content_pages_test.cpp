#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "data/catalogue/games/game_description_data.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/device/application_identity.h"
#include "scene/objects/scene_object.h"
#include "scene/widgets/scroll_view.h"
#include "school_server/demo/demo.h"
#include "school_server/wire/fault.h"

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

    // A cell is scaled evenly, text and all, to its share of the width less the spacing, so its shape is the same on
    // every screen. The shape of the first cell, after checking that the first row spans the width.
    const auto cellShape = [this](int columns) {
        auto& table = Find<QQuickItem>("GamesViewPanel/Table");
        const auto shown = [&](std::string_view cell) {
            auto& item = Find<QQuickItem>("GamesViewPanel/Table/" + std::string(cell));
            return item.mapRectToItem(&table, item.boundingRect());
        };
        const qreal half = table.property("spacing").toReal() / 2;
        const QRectF first = shown("0001");
        const QRectF last = shown(columns == 1 ? "0001" : "0002");
        EXPECT_NEAR(first.left(), half, 0.5);
        EXPECT_NEAR(last.right(), table.width() - half, 0.5);
        EXPECT_NEAR(first.width(), table.width() / columns - 2 * half, 0.5);
        return first.height() / first.width();
    };
    const qreal landscapeShape = cellShape(2);

    // A list shown anew, as after a pick of a subject, starts at its top, wherever the pupil had scrolled.
    {
        auto& scroll = Find<ScrollView>("GamesViewPanel/Scroll");
        scroll.SetOffset(200);
        Step();
        ASSERT_GT(scroll.Offset(), 0) << "the catalogue is too short to scroll";
        BannerManager::Instance()->games_view_panel_ui->ShowAllGamePreview(qel3::GameDescriptionData::GameTypes::Game);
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

TEST_F(Journey, ACatalogueLongerThanThePoolShowsEveryEntry)
{
    std::vector<school::Container> games;
    for (school::Container& entry : Server().Find("payload__type=103")) {
        if (entry.value.at("type") == "game")
            games.push_back(std::move(entry));
    }
    ASSERT_FALSE(games.empty());
    const std::size_t listed = games.size();
    constexpr int ADDED = 50;
    for (int i = 0; i < ADDED; ++i) {
        school::Container copy = games.front();
        copy.uuid.clear();
        copy.owner = "extra_game_" + std::to_string(i);
        copy.value.as_object()["tech_name"] = copy.owner;
        Server().Put(copy);
    }
    Launch();
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const std::string last = fmt::format("GamesViewPanel/Table/{:04}", listed + ADDED);
    ASSERT_TRUE(WaitForShown(last)) << Find<GamesViewPanelUI>().GetObjList().size();
    EXPECT_EQ(Find<GamesViewPanelUI>().GetObjList().size(), listed + ADDED);
}

} // namespace
} // namespace orbisk::test
