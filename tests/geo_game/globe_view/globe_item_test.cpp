/*
 * Sends clicks, drags and wheel turns into a scene with a Globe, and checks what the running game
 * hears of them and which colours reach the screen. Tests set the view through the shared
 * GlobeController and then ask where a place lies, so a point found before the view changes is out
 * of date afterwards. World points count y upwards and grabbed pictures count rows downwards,
 * hence the subtractions from the window's height. The rotator's test loads a scene of its own,
 * without a globe.
 */
#include "geo_game/globe/view/globe_item.h"

#include "geo_game/globe/globe_model.h"
#include "geo_game/globe/motion/continent_view.h"
#include "geo_game/globe/view/continent_clickable.h"
#include "geo_game/globe/view/map_panel.h"
#include "geo_game/globe/world/country_marker.h"
#include "geo_game/round/exploration_game_controller.h"
#include "support/scene/needs_opengl.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

/// Hears exploration clear its search, which it does for every click that reaches it.
struct HeardSearch final : ISearchPanel {
    void ShowPanel() override {}
    void HidePanel() override {}
    bool IsVisible() const override { return false; }
    void ClearSearch() override { ++clears; }
    int clears = 0;
};

class GlobeItemTest : public SceneTest {
protected:
    GlobeItemTest()
    {
        Load(R"(Globe {}
                SceneObject { objectName: "Widget"; hitArea: true; x: 540; y: 0; width: 200; height: 100 })");
    }

    static GlobeController& Controller() { return *GlobeController::Instance(); }
    static CountryClickable& CountryOf(const char* code) { return *CountryDatabase::FindClickable(code); }
    QPointF PointOf(const char* code) { return Find<GlobeItem>().WorldPointOf(code).value(); }

    void Show(const GlobeState& state)
    {
        Controller().ApplyGlobeState(state);
        Step();
    }

    // Serves only the landscape window, 720 high: a world y of 2 is read from row 718. The
    // portrait test has to convert with 1280 by itself.
    QColor ColorAt(QPointF worldPoint) { return Grab().pixelColor(worldPoint.x(), 720 - worldPoint.y()); }
    QColor ColorAt(float latitude, float longitude)
    {
        const glm::vec2 point =
            Controller().Projection().ToScreen(GlobeProjection::PlaceAt(latitude, longitude)).value();
        return ColorAt({point.x, point.y});
    }
};

TEST_F(GlobeItemTest, ThePointerClicksDragsAndZoomsExceptOverAWidget)
{
    Show({-10, 308, 10});
    int clicks = 0;
    CountryOf("BR").Manager = {this, [&](CountryClickable&) { ++clicks; }};
    MapPanel::Instance()->ShowPanel();
    Click("Widget");
    Wheel("Widget", 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Controller().CurrentGlobeState().ZoomLevel(), 10);

    Click(PointOf("BR"));
    Tap(PointOf("BR"));
    EXPECT_EQ(clicks, 2);

    // The ground stays under the hand.
    Controller().CurrentInputController->RotationInertiaFactor = 0;
    // Noted before the drag, since PointOf follows the country as the globe turns. The country has
    // to end within 15 of this point moved by (-100, 60), the errors of both axes added up.
    const QPointF grabbed = PointOf("BR");
    Drag(grabbed, {-100, 60});
    EXPECT_LT((PointOf("BR") - grabbed - QPointF(-100, 60)).manhattanLength(), 15);
    EXPECT_EQ(clicks, 2);

    Wheel(QPointF(640, 360), 1);
    EXPECT_LT(Controller().CurrentGlobeState().ZoomLevel(), 10);
}

TEST_F(GlobeItemTest, AHiddenMapPanelPassesOnOnlyBackgroundClicksToTheRunningGame)
{
    MapPanel& panel = *MapPanel::Instance();
    ExplorationGameController exploration;
    HeardSearch search;
    GamePanels::Instance().SearchPanel = &search;
    GameController::StartGame(GameSettings{.GameMode = GameMode::Exploration, .Continent = ContinentType::AllWorld});
    panel.HidePanel();
    RunFor(1.5s);
    search.clears = 0;
    const auto selected = [&] {
        return exploration.SelectedClickable ? exploration.SelectedClickable->Country->TwoSymbolCode() : "-";
    };

    // Selecting nothing is half of it: the single clear counted after the next click shows that
    // this one never reached exploration.
    Click(PointOf("DZ"));
    EXPECT_EQ(selected(), "-");
    Click(QPointF(10, 10));
    EXPECT_EQ(search.clears, 1) << "the background";

    panel.ShowPanel();
    Click(PointOf("UA"));
    EXPECT_EQ(selected(), "UA");
    RunFor(1.5s);
    panel.SetCountriesClickEnabled(false);
    Click(PointOf("PL"));
    EXPECT_EQ(selected(), "UA");

    // A copy, so it keeps the material from before Europe's colours are set and the panel hides;
    // Algeria has to end with the same one.
    const MapMaterial inMenu = CountryOf("DZ").Object.Material;
    MapColorScheme::Instance()->SetGameColors(ContinentType::Europe);
    panel.SetCountriesClickEnabled(true);
    panel.HidePanel();
    Click(PointOf("BY"));
    EXPECT_EQ(selected(), "UA");
    // The background gave one clear and Ukraine the other, so the clicks on PL and BY never
    // arrived.
    EXPECT_EQ(search.clears, 2);
    EXPECT_EQ(CountryOf("DZ").Object.Material, inMenu);
}

TEST_F(GlobeItemTest, AContinentsButtonCarriesItsGame)
{
    ContinentClickable button;
    // One button takes both names in turn, so the second has to replace the settings of the first.
    for (const auto& [name, questions] : {std::pair{"Asia", 10}, {"AllWorld", 20}}) {
        button.setProperty("continent", name);
        const GameSettings& settings = *button.ContinentGameSettings;
        EXPECT_EQ(EnumName(settings.Continent), name);
        EXPECT_EQ(settings.CountryLimit, questions);
        // An opening view outside its own limits would be changed by ApplyLimit and fail here.
        EXPECT_EQ(settings.GlobeLimit.ApplyLimit(settings.DefaultContinentGlobeState),
                  settings.DefaultContinentGlobeState);
    }
}

TEST_F(GlobeItemTest, DrawsLandWhereItIsPickedAndFollowsTheColourScheme)
{
    Screenshot("globe-world");
    const QColor sea = ColorAt(12, 64);
    const QColor algeria = ColorAt(PointOf("DZ"));
    EXPECT_GT(sea.blue(), sea.red() + 80);
    EXPECT_GT(algeria.red(), algeria.blue() + 40);
    EXPECT_LT(ColorAt({2, 2}).lightness(), 70);

    // Algeria lies outside Europe, so Europe's scheme has to darken it by more than 30 against the
    // colour read above.
    MapColorScheme::Instance()->SetGameColors(ContinentType::Europe);
    Step();
    EXPECT_LT(ColorAt(PointOf("DZ")).lightness(), algeria.lightness() - 30);

    // Land that comes round from the far side is there too.
    MapColorScheme::Instance()->SetMenuColors();
    Step();
    // Grabbed only to have the old view drawn; the next picture then has to bring in land that
    // this one lacked.
    Grab();
    Show({-25, 200, 47});
    EXPECT_GT(ColorAt(-25, 140).green(), 140);
    EXPECT_LT(ColorAt(-25, 205).red(), 80);
}

TEST_F(GlobeItemTest, APulseGrowsInItsOutlinesColourAndLeavesNoTrace)
{
    Show(CountryOf("LK").ZoomedOnCountryState(0.4f));
    const QImage atRest = Grab();
    CountryOf("LK").AnswerHighlighter.PlayOutlineScaleAnimation({{1, 0, 0, 1}, 12}, 1, 1.25f);
    RunFor(500ms);
    Screenshot("globe-pulse");
    // At rest the country reaches 0.4 * 360 = 144 below the middle. Halfway through the pulse that
    // is 144 * 1.25 = 180, and 4 more falls within the outline: y = 176, which is row 544.
    const QPointF pastTheSouthCoast(640, 360 - 144 * 1.25 - 4);
    int reddest = 0;
    const QImage lifted = Grab();
    for (int x = 560; x < 720; ++x) {
        const QColor color = lifted.pixelColor(x, 720 - pastTheSouthCoast.y());
        reddest = std::max(reddest, color.red() - color.green());
    }
    EXPECT_GT(reddest, 240);

    // This makes 1.1 s in all, past the pulse's length of 1, and the picture has to match to the
    // pixel.
    RunFor(600ms);
    EXPECT_EQ(Grab(), atRest);
}

TEST_F(GlobeItemTest, DrawsEachMarkerWhereItIsPressed)
{
    for (const ContinentType continent : {ContinentType::Europe, ContinentType::Asia, ContinentType::NorthAmerica}) {
        Show(ContinentView::Of(continent).State);
        Screenshot("globe-" + EnumName(continent));
        const QImage picture = Grab();
        for (const CountryMarker& marker :
             CountryMarker::AllVisible(Find<GlobeItem>().Model().World(), Controller().Projection())) {
            if (marker.opacity < 1 || marker.position.x < 0 || marker.position.x >= 1280 || marker.position.y < 0 ||
                marker.position.y >= 720)
                continue;
            // The ring is the lightest part of a disc, and lighter than any sea.
            const QColor ring = picture.pixelColor(marker.position.x + marker.radius - 0.5f, 720 - marker.position.y);
            EXPECT_GT(ring.lightness(), 150) << EnumName(continent) << ": " << marker.country;
        }
    }
}

TEST_F(GlobeItemTest, TheWholeGlobeFitsInPortraitAboveTheMenus)
{
    Rotate();
    Screenshot("globe-portrait");
    const QImage picture = Grab();
    // The globe's left edge has to fall between x = 2, still dark sky, and x = 100, already sea.
    EXPECT_LT(picture.pixelColor(2, 640).blue(), 110);
    EXPECT_GT(picture.pixelColor(100, 640).blue(), 150);
    // The menus take the lower part of the screen: the globe stands high, and is drawn where it is pressed.
    EXPECT_GT(picture.pixelColor(360, 250).lightness(), 70) << "the night sky in the top quarter";
    const QPointF algeria = PointOf("DZ");
    const QColor land = picture.pixelColor(algeria.x(), 1280 - algeria.y());
    EXPECT_GT(land.red(), land.blue() + 40);
}

using SimpleRotatorTest = SceneTest;

TEST_F(SimpleRotatorTest, TurnsAtItsRateInEveryPhase)
{
    for (const char* phase : {"OnUpdate", "OnLateUpdate", "OnFixedUpdate"}) {
        // fmt turns doubled braces into single ones, and the lone pair takes the phase, as in
        // SimpleRotator.OnUpdate.
        SceneObject& scene = Load(fmt::format(R"(SceneObject {{ objectName: "Hand"; width: 200; height: 200
            SimpleRotator {{ axis: Qt.vector3d(0, 0, 5); anglePerSecond: 90; updateCondition: SimpleRotator.{} }} }})",
                                              phase));
        RunFor(1s);
        // A quarter turn in one second carries the middle of the right edge, (200, 100), round the
        // centre to the top, (100, 0). The axis is 5 long, which must not speed it up.
        const QPointF tip = scene.FindChild("Hand")->mapToItem(&scene, {200, 100});
        EXPECT_LT((tip - QPointF(100, 0)).manhattanLength(), 5) << phase;
    }
}

} // namespace
} // namespace orbisk::test
