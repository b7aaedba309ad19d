// After a miss the globe flies to the answer; the round goes on over the continent it started with. A country too
// small there for a fingertip is asked over its own area.

#include "geo_game/globe/globe_model.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/globe_item.h"
#include "geo_game/round/continent_settings.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "journeys/journey.h"
#include "scene/objects/scene_object.h"

#include <QQuickWindow>

namespace orbisk::test {
namespace {

class GeoQuizViewTest : public Journey {
protected:
    void StartEuropeQuiz() { StartQuiz("Europe"); }

    void StartQuiz(const std::string& continent)
    {
        ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
        GameSaveManager::Save().TutorialDone = true;
        for (const std::string& button : {std::string("MainMenuPanel/Play"), std::string("GameModeSelectPanel/Country"),
                                          "GameContinentSelectPanel/" + continent}) {
            Click(button.c_str());
            RunFor(600ms);
        }
        ASSERT_TRUE(WaitUntil([] { return GenericGameController::Instance()->IsRoundRunning(); }));
    }

    static void ExpectInTheQuestionsView()
    {
        const GenericGameController& quiz = *GenericGameController::Instance();
        const GlobeState now = GlobeController::Instance()->CurrentGlobeState();
        const GlobeState view = quiz.QuestionView(*quiz.AskedCountry(), GameController::Settings());
        EXPECT_NEAR(now.Latitude(), view.Latitude(), 1e-3);
        EXPECT_NEAR(now.Longitude(), view.Longitude(), 1e-3);
        EXPECT_NEAR(now.ZoomLevel(), view.ZoomLevel(), 1e-3) << quiz.AskedCountry()->Country->TwoSymbolCode();
    }

    /// Misses the question asked now, and waits until the next one is timed. That may ask the same country again, as
    /// when a test sets the next question to the one the round happened to ask first.
    void Miss(const std::function<void(const CountryClickable& asked)>& miss)
    {
        GenericGameController& quiz = *GenericGameController::Instance();
        const int missed = quiz.IncorrectAnswersCount;
        miss(*quiz.AskedCountry());
        // A miss stops the time in the step that counts it; only the next question starts it again.
        ASSERT_TRUE(WaitUntil([&] { return quiz.IncorrectAnswersCount == missed + 1; }));
        ASSERT_FALSE(quiz.IsTiming());
        ASSERT_TRUE(WaitUntil([&] { return quiz.IsTiming(); }));
    }
};

TEST_F(GeoQuizViewTest, AfterAMissOrATimeoutTheNextQuestionIsAskedInItsOwnView)
{
    ASSERT_NO_FATAL_FAILURE(StartEuropeQuiz());
    const GlobeController& globe = *GlobeController::Instance();
    const GenericGameController& quiz = *GenericGameController::Instance();
    ASSERT_TRUE(WaitUntil([&] { return quiz.IsTiming(); }));
    ASSERT_NO_FATAL_FAILURE(ExpectInTheQuestionsView());

    const std::function<void(const CountryClickable&)> misses[] = {
        [&](const CountryClickable& asked) {
            // A neighbour near the asked country, which the question's view may have brought close.
            const GlobeItem& item = Find<GlobeItem>();
            const glm::vec2 middle = *item.Model().ScreenPointOf(asked);
            const QPointF world = *item.WorldPointOf(asked.Country->TwoSymbolCode());
            for (int distance = 20; distance < 400; distance += 10) {
                for (const glm::vec2 direction :
                     {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
                    const glm::vec2 offset = static_cast<float>(distance) * direction;
                    const CountryClickable* wrong = item.Model().CountryAt(middle + offset);
                    if (wrong && wrong != &asked && wrong->Country->Continent() == ContinentType::Europe) {
                        Click(world + QPointF(offset.x, offset.y));
                        return;
                    }
                }
            }
            // A country as large as Russia has none within reach of its middle: any other country of Europe will do.
            for (const CountryClickable* other : item.Model().Database().Countries) {
                if (other == &asked || other->Country->Continent() != ContinentType::Europe)
                    continue;
                const std::optional<QPointF> place = item.WorldPointOf(other->Country->TwoSymbolCode());
                // Clear of the question's card above and the buttons in the corners.
                if (place && place->x() > 100 && place->x() < 1180 && place->y() > 80 && place->y() < 530) {
                    Click(*place);
                    return;
                }
            }
            // A small island asked close up may have its neighbours only towards a corner: any point of another
            // country of Europe that shows, clear of the card and the buttons.
            const QPointF toScene = world - QPointF(middle.x, middle.y);
            for (int y = 80; y < 530; y += 10) {
                for (int x = 100; x < 1180; x += 10) {
                    const QPointF place(x, y);
                    const QPointF onGlobe = place - toScene;
                    const CountryClickable* wrong = item.Model().CountryAt(
                        glm::vec2(static_cast<float>(onGlobe.x()), static_cast<float>(onGlobe.y())));
                    if (wrong && wrong != &asked && wrong->Country->Continent() == ContinentType::Europe) {
                        Click(place);
                        return;
                    }
                }
            }
            FAIL() << "no other country of Europe in view beside " << asked.Country->TwoSymbolCode();
        },
        [](const CountryClickable&) {}, // the time runs out
    };
    for (const auto& miss : misses) {
        ASSERT_NO_FATAL_FAILURE(Miss(miss));
        EXPECT_FALSE(globe.Animation.IsPlaying()) << "the question's time runs while the globe is still flying";
        ExpectInTheQuestionsView();
    }
    RunFor(0.5s);
    ScreenshotBothWays("geo_quiz_after_misses");
}

// A country asked closer than the pupil may zoom stays in that view while the time runs; the round's limit is back
// once the globe has flown back to the round's view.
TEST_F(GeoQuizViewTest, AQuestionAskedCloserThanTheRoundsLimitHoldsItsView)
{
    ASSERT_NO_FATAL_FAILURE(StartEuropeQuiz());
    const GlobeController& globe = *GlobeController::Instance();
    GenericGameController& quiz = *GenericGameController::Instance();
    const GameSettings& settings = GameController::Settings();
    const float roundsClosest = settings.GlobeLimit.MinGlobeState.ZoomLevel();
    ASSERT_TRUE(WaitUntil([&] { return quiz.IsTiming(); }));
    // The Vatican is asked next (no zoom the round allows gives it a fingertip), then France, in the round's view.
    const CountryList& countries = Find<GlobeItem>().Model().Database().Countries;
    const auto byCode = [&](const std::string& code) {
        const auto found = std::ranges::find_if(
            countries, [&](const CountryClickable* country) { return country->Country->TwoSymbolCode() == code; });
        return found == countries.end() ? nullptr : *found;
    };
    CountryClickable* const vatican = byCode("VA");
    CountryClickable* const france = byCode("FR");
    ASSERT_TRUE(vatican && france);
    quiz.GameCountries = {vatican};
    ASSERT_NO_FATAL_FAILURE(Miss([](const CountryClickable&) {}));
    ASSERT_EQ(quiz.AskedCountry(), vatican);
    RunFor(500ms);
    ASSERT_NO_FATAL_FAILURE(ExpectInTheQuestionsView());
    EXPECT_LT(globe.CurrentGlobeState().ZoomLevel(), roundsClosest);
    Screenshot("geo_quiz_vatican");

    quiz.GameCountries = {france};
    ASSERT_NO_FATAL_FAILURE(Miss([](const CountryClickable&) {}));
    ASSERT_EQ(quiz.AskedCountry(), france);
    EXPECT_EQ(globe.CurrentGlobeLimit, settings.GlobeLimit) << "the pupil may zoom as close as the Vatican was asked";
}

// A country asked closer than the round's view is zoomed in on where the pupil saw it: brought to the middle of the
// screen, it would give the answer away.
TEST_F(GeoQuizViewTest, ACountryAskedCloserStaysWhereTheRoundsViewShowedIt)
{
    ASSERT_NO_FATAL_FAILURE(StartEuropeQuiz());
    GlobeModel& model = Find<GlobeItem>().Model();
    const GlobeController& globe = model.Controller();
    const CountryList& all = model.Database().Countries;
    int kept = 0;
    for (const ContinentType continent : {ContinentType::Europe, ContinentType::Asia, ContinentType::Africa}) {
        const GameSettings settings = ContinentSettings::ForQuiz(GameMode::Country, continent);
        const GlobeState roundView = settings.DefaultContinentGlobeState;
        const GlobeProjection inRoundsView = globe.ProjectionOf(roundView);
        for (const CountryClickable* country :
             CountryDatabase::GetCountriesByContinent(CountryDatabase::ExcludeColonies(all), continent, 0)) {
            const glm::vec3 place =
                model.World()
                    .countries[static_cast<std::size_t>(std::ranges::find(all, country) - all.begin())]
                    .mainland.innerPlace;
            const std::optional<glm::vec2> seen = inRoundsView.ToScreen(place);
            const GlobeState view = GenericGameController::QuestionView(*country, settings);
            // Well clear of the card, the screen's edges and the globe's rim.
            const glm::vec2 size = inRoundsView.Camera.ScreenSize;
            if (view.ZoomLevel() >= roundView.ZoomLevel() || !seen || seen->x < 100 || seen->x > size.x - 100 ||
                seen->y < 100 || seen->y > size.y - 250 ||
                glm::distance(*seen, inRoundsView.Camera.Middle()) > 0.6f * inRoundsView.RadiusInPixels())
                continue;
            ++kept;
            const std::optional<glm::vec2> asked = globe.ProjectionOf(view).ToScreen(place);
            ASSERT_TRUE(asked) << country->Country->TwoSymbolCode();
            EXPECT_LT(glm::distance(*asked, *seen), 2)
                << country->Country->TwoSymbolCode() << " at zoom " << view.ZoomLevel();
        }
    }
    EXPECT_GT(kept, 20);
}

/// The parts of the screen, in the globe's screen points, that the round's buttons and cards take from the globe.
std::vector<QRectF> CoveredParts(const GlobeItem& globe)
{
    std::vector<QRectF> covered;
    const QRectF whole = globe.mapRectToScene(globe.boundingRect());
    const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        // The test's window keeps its content transparent between screenshots.
        if (!item.isVisible() || (item.opacity() < 0.5 && &item != globe.window()->contentItem()))
            return;
        const auto* object = qobject_cast<const SceneObject*>(&item);
        const QRectF part = item.mapRectToScene(item.boundingRect());
        if (object && object->HasHitArea() && !part.contains(whole)) {
            // The model's screen points are the globe item's own, y up.
            const QRectF inGlobe = globe.mapRectFromScene(part);
            covered.emplace_back(inGlobe.left(), globe.height() - inGlobe.bottom(), inGlobe.width(), inGlobe.height());
        }
        for (const QQuickItem* child : item.childItems())
            visit(*child);
    };
    visit(*globe.window()->contentItem());
    return covered;
}

/// The square reference units around its press point, up to 90 units off, where a press answers `country` and is not
/// taken by a card or a button, counted from the press point outwards and only until `enough` is reached.
float HitArea(const GlobeModel& model, const CountryClickable& country, const std::vector<QRectF>& covered,
              float enough)
{
    // A country too large for its inner place to be in view is pressed at its capital.
    const auto index = static_cast<std::size_t>(std::ranges::find(model.Database().Countries, &country) -
                                                model.Database().Countries.begin());
    auto middle = model.ScreenPointOf(country);
    if (!middle)
        middle = model.Controller().Projection().ToScreen(model.World().countries[index].capital);
    if (!middle)
        return 0;
    constexpr float step = 4;
    // A country whose middle lies under the question's card (in the model's points, y up) is looked for below it.
    const auto coveredAt = [&](glm::vec2 point) {
        return std::ranges::find_if(covered,
                                    [&](const QRectF& part) { return part.contains(QPointF(point.x, point.y)); });
    };
    if (const auto part = coveredAt(*middle); part != covered.end())
        middle->y = static_cast<float>(part->top()) - step;
    constexpr int reach = 23;
    static const std::vector<glm::vec2> outwards = [] {
        std::vector<glm::vec2> offsets;
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y)
                offsets.push_back(step * glm::vec2(x, y));
        }
        std::ranges::stable_sort(offsets, {}, [](const glm::vec2& offset) { return glm::dot(offset, offset); });
        return offsets;
    }();
    float area = 0;
    for (const glm::vec2& offset : outwards) {
        const glm::vec2 point = *middle + offset;
        if (coveredAt(point) == covered.end() && model.CountryAt(point) == &country)
            area += step * step;
        if (area >= enough)
            break;
    }
    return area;
}

// A fingertip covers about 1,800 square units, clear of the question's card and the round's buttons, in landscape and
// in portrait, in the very view where the country is asked: none is left out of sight or under the card.
TEST_F(GeoQuizViewTest, EveryRoundAsksForEachCountryWhereAFingertipHitsIt)
{
    ASSERT_NO_FATAL_FAILURE(StartEuropeQuiz());
    GlobeModel& model = Find<GlobeItem>().Model();
    GlobeController& globe = model.Controller();
    GenericGameController& quiz = *GenericGameController::Instance();
    ASSERT_TRUE(WaitUntil([&] { return quiz.IsTiming() && !globe.Animation.IsPlaying(); }));
    const CountryList countries = CountryDatabase::ExcludeColonies(model.Database().Countries);
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        if (portrait)
            Rotate();
        RunFor(0.5s);
        const std::vector<QRectF> covered = CoveredParts(Find<GlobeItem>());
        ASSERT_FALSE(covered.empty()) << "the question's card is not on the screen";
        for (const ContinentType continent :
             {ContinentType::Europe, ContinentType::Asia, ContinentType::Africa, ContinentType::NorthAmerica,
              ContinentType::SouthAmerica, ContinentType::Australia, ContinentType::AllWorld}) {
            const GameSettings settings = ContinentSettings::ForQuiz(GameMode::Country, continent);
            for (const CountryClickable* country : CountryDatabase::GetCountriesByContinent(countries, continent, 0)) {
                const GlobeState view = GenericGameController::QuestionView(*country, settings);
                globe.ApplyGlobeState(view);
                const float needed = GenericGameController::FingertipArea;
                const float area = HitArea(model, *country, covered, needed);
                EXPECT_GE(area, needed) << country->Country->TwoSymbolCode() << " in the round of "
                                        << static_cast<int>(continent) << " at zoom " << view.ZoomLevel();
                // Its capital, pressed where it lies, answers for it too.
                const auto index = static_cast<std::size_t>(std::ranges::find(model.Database().Countries, country) -
                                                            model.Database().Countries.begin());
                const auto capital = globe.Projection().ToScreen(model.World().countries[index].capital);
                const auto isCovered = [&](glm::vec2 point) {
                    return std::ranges::any_of(
                        covered, [&](const QRectF& part) { return part.contains(QPointF(point.x, point.y)); });
                };
                if (capital && glm::all(glm::greaterThanEqual(*capital, glm::vec2(0))) &&
                    glm::all(glm::lessThan(*capital, globe.Projection().Camera.ScreenSize)) && !isCovered(*capital))
                    EXPECT_EQ(model.CountryAt(*capital), country)
                        << "the capital of " << country->Country->TwoSymbolCode() << " in the round of "
                        << static_cast<int>(continent);
            }
        }
    }
    Rotate();
}

} // namespace
} // namespace orbisk::test
