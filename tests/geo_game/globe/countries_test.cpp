/*
 * Exercises the country list and what is built on it: ranking, colonies, dealing, search,
 * colouring, the answer pulse and the zoomed view. The tests share the five countries of the small
 * world, built anew for each test, so one may change areas, materials or records without
 * disturbing the next. Refused operations are checked through the log as well as through their
 * results.
 */
#include "geo_game/globe/small_world.h"

#include "geo_game/globe/countries/country_deck.h"
#include "geo_game/globe/countries/country_search.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "platform/errors.h"

namespace orbisk::test {
namespace {

using namespace testing;
using enum ContinentType;
using CountriesTest = SmallWorldTest;

TEST_F(CountriesTest, RanksByAreaAndKeepsTheOrderOfEquals)
{
    std::vector<int> ratings;
    for (const CountryClickable* entry : all)
        ratings.push_back(entry->Country->TerritoryRating);
    // In the order DK, GL, FO, EE, VN the areas are 43, 2166, 1, 43 and 331. Denmark and Estonia
    // tie, and Denmark takes rank 3 because it comes first in the list; Estonia gets 4, not a
    // shared 3.
    EXPECT_THAT(ratings, ElementsAre(3, 1, 5, 4, 2));
}

TEST_F(CountriesTest, KnowsColoniesAndParents)
{
    EXPECT_THAT(CountryDatabase::ExcludeColonies(all), ElementsAre(&denmark, &estonia, &vietnam));
    EXPECT_THAT(CountryDatabase::GetColonies(denmark), ElementsAre(&greenland, &faroes));
    // Greenland drops out here because its own continent is North America, whatever its parent's
    // is.
    EXPECT_THAT(CountryDatabase::GetColoniesInSameContinent(denmark), ElementsAre(&faroes));
    EXPECT_EQ(CountryDatabase::GetParentClickable(greenland), &denmark);
    EXPECT_EQ(CountryDatabase::GetParentClickable(denmark), nullptr);
    // The relation runs one way: a parent accepts its colony, but a colony does not accept its
    // parent.
    EXPECT_TRUE(denmark.EqualsToCountryOrItsParent(greenland));
    EXPECT_FALSE(greenland.EqualsToCountryOrItsParent(denmark));

    CountryDatabaseDebugger{database}.FindAllColonies();
    EXPECT_THAT(Log().Lines(LogSeverity::Info), ElementsAre("GL is colony of DK", "FO is colony of DK"));
}

TEST_F(CountriesTest, DealsEveryCountryBeforeAnyComesAgain)
{
    // A count of 0 asks for the whole selection once, in list order and unshuffled.
    EXPECT_EQ(CountryDatabase::GetCountriesByContinent(all, AllWorld, 0), all);

    const CountryList dealt = CountryDatabase::GetCountriesByContinent(all, Europe, 7);
    // The ranges below take addresses up to dealt[6], so a shorter list has to stop the test here.
    ASSERT_EQ(dealt.size(), 7u);
    for (const int start : {0, 3})
        EXPECT_THAT(CountryList(&dealt[start], &dealt[start + 3]), UnorderedElementsAre(&denmark, &faroes, &estonia));

    // No country matches, so there is nothing to deal again and again: the result is empty and an
    // error is logged.
    EXPECT_THAT(CountryDatabase::GetCountriesByContinent(all, None, 3), IsEmpty());
    EXPECT_THAT(Log().Lines(LogSeverity::Error), ElementsAre("Country list is empty"));
}

TEST_F(CountriesTest, AnEndlessDeckShufflesPassByPassAndDrawsReachEveryEntry)
{
    // The fixed seed makes the draws repeatable. Over 200 passes the chance that one of five
    // countries never comes first is negligible.
    Runtime::Get<CountryDice>().Engine.seed(1);
    CountryDeck deck(all, std::numeric_limits<int>::max());
    std::set<CountryClickable*> firsts, drawn;
    for (int pass = 0; pass < 200; ++pass) {
        firsts.insert(deck.DealPass().front());
        drawn.insert(CountryDatabase::GetRandomCountryExcept(all, {&faroes, &estonia}));
    }
    EXPECT_THAT(firsts, UnorderedElementsAreArray(all));
    EXPECT_THAT(drawn, UnorderedElementsAre(&denmark, &greenland, &vietnam));
}

TEST_F(CountriesTest, RecordsChangeOnlyInTheAuthoringTools)
{
    // Without the authoring mode the setter logs an error and leaves the area at 43.
    denmark.Country->SetTerritory(0);
    EXPECT_EQ(denmark.Country->Territory(), 43);
    EXPECT_THAT(Log().Lines(LogSeverity::Error), ElementsAre("USE ONLY IN EDITOR"));

    Runtime::Get<AuthoringMode>();
    denmark.Country->SetTerritory(0);
    // The population of 100 is divided by an area of 0 in floating point, which gives infinity.
    EXPECT_TRUE(std::isinf(denmark.Country->PopulationDensity()));
}

TEST_F(CountriesTest, SearchOrdersByPlaceOfTheMatchAndThenAlphabetically)
{
    const std::map<std::string, std::string> texts{{"DK", "Данія"},   {"capital_DK", "Копенгаген"},
                                                   {"EE", "Естонія"}, {"capital_EE", "Таллінн"},
                                                   {"VN", "В’єтнам"}, {"capital_VN", "Ханой"}};
    const auto search = [&](std::string_view text) {
        std::vector<std::string> found;
        for (const auto& hit : CountrySearch::SearchCountries(
                 text, all, [&](auto& key) { return texts.at(key); }, "uk"))
            found.push_back(fmt::format("{} {}{}", hit.FoundIndex, hit.FoundString, hit.FoundByCountryName ? "" : "*"));
        return found;
    };
    // Case is ignored and the index counts letters, not bytes: the match in "данія" is at 1,
    // though its first letter takes two bytes in UTF-8.
    EXPECT_THAT(search("А"), ElementsAre("1 данія", "1 таллінн*", "1 ханой*", "5 в’єтнам", "6 копенгаген*"));
    // The typed straight apostrophe matches the curly one in the name.
    EXPECT_THAT(search("в'є"), ElementsAre("0 в’єтнам"));
    // An empty text matches all three names and three capitals. Colonies are not searched: their
    // keys are missing from the map, and at would throw.
    EXPECT_THAT(search(""), SizeIs(6));
}

TEST_F(CountriesTest, ColourSchemesTouchOnlyWhatTheyName)
{
    MapColorScheme scheme;
    scheme.EuropeMenuColorScheme.Color = {0.5f, 1, 0, 1};
    scheme.InactiveMaterial.Veil = {0, 0, 0, 0.75f};
    denmark.Color.InactiveColor = {1, 0.5f, 1, 1};
    // Denmark's own colour times the menu colour of Europe, channel by channel: 1 x 0.5, 0.5 x 1,
    // 1 x 0.
    const glm::vec4 lit{0.5f, 0.5f, 0, 1};
    // A veil of opacity 0.75 leaves a quarter of Denmark's own colour: 1, 0.5, 1 become 0.25,
    // 0.125, 0.25.
    const glm::vec4 dim{0.25f, 0.125f, 0.25f, 1};

    scheme.SetMenuColors();
    EXPECT_EQ(scheme.FillOf(denmark), lit);

    // Set beforehand to show that switching to the game colours also clears an outline left from
    // an earlier answer.
    denmark.Outline.SetOutlineParameters({{1, 0, 0, 1}, 3});
    scheme.SetGameColors(Asia);
    EXPECT_EQ(scheme.FillOf(denmark), dim);
    EXPECT_TRUE(denmark.Outline.IsDefault());
    EXPECT_EQ(vietnam.Object.Material, scheme.ActiveMaterial);

    // An object without a record must not stop the scheme; it ends up magenta.
    estonia.Country = nullptr;
    scheme.SetContinentActiveColorScheme(Europe);
    EXPECT_EQ(scheme.FillOf(denmark), lit);
    // Greenland goes by its own continent, so it stays inactive although its parent is lit.
    EXPECT_NE(greenland.Object.Material, scheme.ActiveMaterial);
    EXPECT_EQ(estonia.Object.Material.Color, glm::vec4(1, 0, 1, 1));
    EXPECT_THROW(scheme.GetMaterialForContinent(AllWorld), OutOfRangeError);
}

TEST_F(CountriesTest, APulseIsHighestHalfWayAndEndsAtRest)
{
    AnswerHighlight& highlight = denmark.AnswerHighlighter;
    highlight.MoveUpFactor = 1.5f;
    highlight.PlayOutlineScaleAnimation({{0, 1, 0, 1}, 3}, 2, 1.25f);
    highlight.Update(1);
    // One second is half of the two: the scale is at its peak and the height is 40 x 1.5 = 60.
    EXPECT_EQ(denmark.Object.Scale, 1.25f);
    EXPECT_EQ(denmark.Object.Position.z, 60);

    highlight.Update(0.75f);
    // At 1.75 seconds a quarter of the rise is left: 40 + 20 x 0.25 = 45.
    EXPECT_EQ(denmark.Object.Position.z, 45);
    EXPECT_TRUE(highlight.IsAnimationPlaying());
    EXPECT_FALSE(denmark.Outline.IsDefault());

    highlight.Update(0.25f);
    EXPECT_FALSE(highlight.IsAnimationPlaying());
    EXPECT_TRUE(denmark.Outline.IsDefault());
    EXPECT_EQ(denmark.Object.Scale, 1);
    EXPECT_EQ(denmark.Object.Position, denmark.DefaultPosition);
}

TEST_F(CountriesTest, TheZoomedViewGivesTheCountryItsShareOfTheScreenInBothOrientations)
{
    GlobeController globe;
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(720, 1280)}) {
        globe.SetScreenSize(screen);
        globe.ApplyGlobeState(denmark.ZoomedOnCountryState(0.1f));
        // The country is 8 units wide, so a tenth of the width is 128 pixels in landscape and 72
        // in portrait.
        EXPECT_NEAR(8 * globe.MapCamera.PixelsPerUnit(), screen.x / 10, 0.01);
    }
}

} // namespace
} // namespace orbisk::test
