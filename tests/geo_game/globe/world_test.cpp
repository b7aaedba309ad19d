/*
 * Tests the generated world as a player meets it: countries are clicked on the projected globe,
 * and the code of whatever answers is compared with the one expected. The fixture loads the world
 * file, routes the clicks of countries and background into one string, and reads that string back
 * after each click. A click depends on the view, so a test applies a globe state first and then
 * computes screen points from the projection of that state. Other tests check the file itself: its
 * facts, the loading of its detail levels on demand, and what happens when it is replaced or cut
 * short.
 */
#include "geo_game/globe/globe_model.h"

#include "geo_game/globe/motion/continent_view.h"
#include "geo_game/globe/world/country_marker.h"
#include "geo_game/globe/world/land_index.h"
#include "platform/errors.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "support/heap_in_use.h"
#include "support/runtime_test.h"

#include <glm/geometric.hpp>

namespace orbisk::test {
namespace {

using namespace testing;
using enum ContinentType;

constexpr glm::vec2 MIDDLE{640, 360};
/// How far a finger may land from where it aims, in reference units.
constexpr float FINGER_SLIP = 4;

/// The world that the build has generated.
class WorldTest : public RuntimeTest {
protected:
    WorldTest()
    {
        // Countries and background write to the same string, so a click leaves one answer. It
        // stays empty if the click is rejected.
        for (CountryClickable* clickable : globe.Database().Countries)
            clickable->Manager = {this, [this](CountryClickable& it) { m_clicked = it.Country->TwoSymbolCode(); }};
        globe.Background().OnClicked.Add(this, [this] { m_clicked = "background"; });
    }

    /// What took the click; empty if nothing did.
    std::string Click(glm::vec2 point, glm::vec2 slide = {}, bool endsOnWidget = false)
    {
        globe.PressPointer(point, false);
        globe.ReleasePointer(point + slide, endsOnWidget);
        // Taking the answer also empties it; otherwise a click that nothing took would return the
        // previous one.
        return std::exchange(m_clicked, {});
    }

    // The globe has to be declared first: the controller refers into it and the asked list is
    // drawn from its database.
    GlobeModel globe{WorldData::Load()};
    GlobeController& controller = globe.Controller();
    const CountryList asked = CountryDatabase::ExcludeColonies(globe.Database().Countries);

private:
    std::string m_clicked;
};

TEST_F(WorldTest, HasTheCountriesOfASchoolAtlasWithAllTheirFacts)
{
    std::map<ContinentType, int> counts;
    for (const CountryClickable* entry : asked)
        ++counts[entry->Country->Continent()];
    // Colonies are left out of these counts. The matcher also fails on a continent that is not
    // listed, so a country with a missing continent would show up here.
    EXPECT_THAT(counts, UnorderedElementsAre(Pair(Europe, 45), Pair(Asia, 49), Pair(Africa, 54), Pair(NorthAmerica, 23),
                                             Pair(SouthAmerica, 12), Pair(Australia, 14)));

    // This loop takes in the colonies as well, so they need the same facts and flags.
    for (const CountryClickable* entry : globe.Database().Countries) {
        const Country& country = *entry->Country;
        EXPECT_TRUE(country.Territory() > 0 && country.Population() > 0) << country.Name();
        EXPECT_THAT(country.LanguageKeys(), Not(IsEmpty())) << country.Name();
        EXPECT_TRUE(std::filesystem::exists(country.Flag())) << country.Name();
    }
    EXPECT_EQ(CountryDatabase::FindClickable("RU")->Country->TerritoryRating, 1);
    EXPECT_EQ(CountryDatabase::FindClickable("GF")->Country->ParentCountry()->Name(), "France");
    EXPECT_THAT(CountryDatabase::FindClickable("UA")->Country->LanguageKeys(), ElementsAre("language_uk"));

    const std::string file = ReadFile(AppPaths::Instance().Content() / "world/world.bin");
    // A file that lacks just its last byte must be refused, not read as far as it goes.
    EXPECT_THROW(WorldData::Parse(file.substr(0, file.size() - 1)), FormatError);
}

std::size_t HeapInUse()
{
    return static_cast<std::size_t>(HeapBytesInUse(true));
}

// A view draws the coarsest level fine enough for its size, and a guest's whole globe needs no finer one.
TEST_F(WorldTest, ReadsEachLevelButTheCoarsestWhenFirstAskedForAndThenHoldsWhatTheWholeFileHolds)
{
    const std::string file = ReadFile(AppPaths::Instance().Content() / "world/world.bin");
    // Measured after the file's text is in memory, so that the text does not count as part of the
    // world.
    std::size_t before = HeapInUse();
    const WorldData whole = WorldData::Parse(file);
    const std::size_t wholeHeld = HeapInUse() - before;
    // The indexes used below need three levels, ordered from the exact one at the front to the
    // coarsest at the back.
    ASSERT_EQ(whole.levels.size(), 3u);

    const WorldData world = WorldData::Load();
    // The baseline is taken after loading, so what follows counts only what each access adds.
    before = HeapInUse();
    for (std::size_t level = 0; level < whole.levels.size(); ++level)
        EXPECT_EQ(world.levels.Tolerance(level), whole.levels[level].tolerance) << level;
    EXPECT_EQ(world.levels.back().patches.size(), whole.levels.back().patches.size());
    EXPECT_LT(HeapInUse() - before, 4096U) << "the tolerances and the coarsest level are at hand";
    const DetailLevel& finer = world.levels[1];
    // The first access to a level reads it in, which shows as growth of the heap.
    EXPECT_GT(HeapInUse() - before, wholeHeld / 8);
    // A new baseline keeps the middle level out of the measure of the exact one.
    before = HeapInUse();
    const DetailLevel& exact = world.levels.front();
    // The exact level holds more than all the others together.
    EXPECT_GT(HeapInUse() - before, wholeHeld / 3);
    // Asking again gives the same object, and reading the exact level has not moved the middle
    // one, so references to levels may be kept.
    EXPECT_EQ(&world.levels.front(), &exact);
    EXPECT_EQ(&world.levels[1], &finer);

    ASSERT_EQ(world.levels.size(), whole.levels.size());
    for (std::size_t level = 0; level < whole.levels.size(); ++level) {
        const DetailLevel& read = world.levels[level];
        const DetailLevel& expected = whole.levels[level];
        EXPECT_EQ(read.tolerance, expected.tolerance) << level;
        ASSERT_EQ(read.patches.size(), expected.patches.size()) << level;
        for (std::size_t patch = 0; patch < expected.patches.size(); ++patch) {
            // Patches are compared field by field and in order, so a level read on demand must
            // match the whole reading exactly.
            const LandPatch& a = read.patches[patch];
            const LandPatch& b = expected.patches[patch];
            EXPECT_TRUE(a.shape == b.shape && a.center == b.center && a.radius == b.radius &&
                        a.ringSizes == b.ringSizes && a.vertices == b.vertices && a.triangles == b.triangles)
                << "level " << level << ", patch " << patch;
        }
    }
}

TEST_F(WorldTest, AWorldFileReplacedOrCutShortBeforeItsExactLevelIsReadLeavesAWorldToDraw)
{
    const std::filesystem::path shipped = AppPaths::Instance().Content() / "world/world.bin";
    const std::string file = ReadFile(shipped);
    const WorldData whole = WorldData::Parse(file);
    // The tests below replace and cut the file, so they work on copies in the temporary folder and
    // leave the shipped one as it is.
    const auto copy = [&](const std::string& name) {
        const std::filesystem::path path = TempPath() / name;
        std::filesystem::copy_file(shipped, path);
        return path;
    };

    // An update of the application puts a new file in its place while the old one is open.
    const std::filesystem::path replaced = copy("replaced.bin");
    const WorldData before = WorldData::Load(replaced);
    // Half a file is put in place under the same name. Opening the path again would find too
    // little, so the check below passes only if the world still reads from the file it opened.
    WriteFileAtomically(replaced, file.substr(0, file.size() / 2));
    EXPECT_EQ(before.levels.front().patches.size(), whole.levels.front().patches.size());
    EXPECT_EQ(before.levels.front().patches.back().vertices, whole.levels.front().patches.back().vertices);

    // The same file cut short: what is drawn and pressed falls back to the coarsest level, which was read whole.
    const std::filesystem::path cut = copy("cut.bin");
    const WorldData broken = WorldData::Load(cut);
    // This shortens the file that is already open, unlike the replacement above, so the finer
    // levels can no longer be read from it.
    std::filesystem::resize_file(cut, file.size() / 2);
    // Level 2 is the coarsest, so these are the two that are read late. Neither may throw.
    for (const std::size_t level : {1, 0}) {
        const DetailLevel* read = nullptr;
        EXPECT_NO_THROW(read = &broken.levels[level]);
        ASSERT_NE(read, nullptr);
        // The tolerance tells which level was handed out: it is the coarsest one's, not that of
        // the level asked for.
        EXPECT_EQ(read->tolerance, whole.levels.back().tolerance) << level;
        EXPECT_EQ(read->patches.size(), whole.levels.back().patches.size()) << level;
    }
}

TEST_F(WorldTest, EveryCountryCanBeFlownToWithinItsContinentsLimit)
{
    for (const CountryClickable* country : asked) {
        const GlobeStateLimit limit = ContinentView::Of(country->Country->Continent()).Limit;
        const GlobeState flight = country->ZoomedOnCountryState(0.1f);
        // If the flight left the limit of the continent, the limit would pull the view away from
        // the country it should show. The zoom is checked only against going too near.
        EXPECT_TRUE(limit.IsInRotationLimit(flight)) << country->Country->TwoSymbolCode();
        EXPECT_GE(flight.ZoomLevel(), limit.MinGlobeState.ZoomLevel()) << country->Country->TwoSymbolCode();
    }
}

/// Every view that a round shows a country in, with every country and every capital clicked where a pupil would.
class EveryViewTest : public WorldTest, public WithParamInterface<glm::vec2> {
protected:
    // The size has to be set before a test applies a state or takes a projection, since screen
    // points follow from it.
    EveryViewTest() { controller.MapCamera.ScreenSize = GetParam(); }

    /// Clicks each country where it is pressed and at its capital, as far as they are on the screen.
    void ExpectEachPicksItself(const CountryList& countries, const std::string& view, float slip = FINGER_SLIP)
    {
        // One projection serves the whole call, so the caller applies the view beforehand and
        // nothing may turn the globe until the end.
        const GlobeProjection projection = controller.Projection();
        const auto isOnScreen = [&](glm::vec2 point) {
            return glm::all(glm::greaterThanEqual(point, glm::vec2(0))) &&
                   glm::all(glm::lessThan(point, projection.Camera.ScreenSize));
        };
        const auto markers = CountryMarker::AllVisible(globe.World(), projection);
        for (const CountryClickable* country : countries) {
            const std::string& code = country->Country->TwoSymbolCode();
            // Near the horizon a pupil turns the globe first.
            const auto isInView = [&](glm::vec3 place) { return glm::dot(place, projection.FacingPlace()) > 0.5f; };
            if (const auto point = globe.ScreenPointOf(*country); point && isInView(*projection.ToPlace(*point))) {
                EXPECT_EQ(Click(*point), code) << view << ": " << code << " pressed where it lies";
                // Four near misses, one in each direction. A slip of 0 just repeats the exact
                // click.
                for (const glm::vec2 miss : {glm::vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}})
                    EXPECT_EQ(Click(*point + miss * slip), code) << view << ": " << code << " nearly hit";
            }
            const auto capital = projection.ToScreen(RecordOf(*country).capital);
            // The capital is tested apart from the pressing point because the two may lie far from
            // each other. One off the screen or near the horizon is skipped.
            if (capital && isOnScreen(*capital) && isInView(RecordOf(*country).capital))
                EXPECT_EQ(Click(*capital), code) << view << ": the capital of " << code;
        }
        for (const CountryMarker& a : markers) {
            for (const CountryMarker& b : markers) {
                // Touching discs count as overlapping too. Each pair is compared both ways, and a
                // marker is not compared with itself.
                EXPECT_TRUE(&a == &b || glm::distance(a.position, b.position) > a.OuterRadius() + b.OuterRadius())
                    << view << ": the markers of " << globe.World().countries[a.country].code << " and "
                    << globe.World().countries[b.country].code << " overlap";
            }
        }
    }

    const CountryRecord& RecordOf(const CountryClickable& country) const
    {
        // The database and the world list their countries in the same order, so the position in
        // one is the index in the other. The search goes by address, so the object must be the one
        // from the database, not a copy.
        const auto index = std::ranges::find(globe.Database().Countries, &country) - globe.Database().Countries.begin();
        return globe.World().countries.at(index);
    }
};

TEST_P(EveryViewTest, EveryCountryAndCapitalAnswersForItselfInTheOpeningViews)
{
    for (const ContinentType continent : {Europe, Asia, Africa, NorthAmerica, SouthAmerica, Australia}) {
        controller.ApplyGlobeState(ContinentView::Of(continent).State);
        // The count of 0 gives each country of the continent once, without dealing.
        ExpectEachPicksItself(CountryDatabase::GetCountriesByContinent(asked, continent, 0),
                              std::string(EnumName(continent)));
    }
    controller.ApplyGlobeState(ContinentView::Of(AllWorld).State);
    // The whole world is small: a pupil zooms in to reach the smallest countries of Europe.
    ExpectEachPicksItself(asked, "the whole world", 0);
}

TEST_P(EveryViewTest, EveryCountryAndCapitalAnswersForItselfCloseUp)
{
    for (const CountryClickable* country : asked) {
        const std::string& code = country->Country->TwoSymbolCode();
        const GlobeStateLimit limit = ContinentView::Of(country->Country->Continent()).Limit;
        // The flight passes through the continent's limit, so the view tested is one that the
        // player can be shown.
        controller.ApplyGlobeState(limit.ApplyLimit(country->ZoomedOnCountryState(0.1f)));
        // The list type holds pointers to changeable objects, hence the cast; the helper only
        // reads through them.
        ExpectEachPicksItself({const_cast<CountryClickable*>(country)}, code + " flown to");

        const GlobeState atCapital = GlobeState::FromCarthesian(RecordOf(*country).capital);
        for (const float zoom : {limit.MinGlobeState.ZoomLevel(), 3.f, 8.f}) {
            // The angles found are signed, so a capital at -75 degrees becomes 285 before the
            // limit is applied. The limit also raises a zoom that is too near to its own minimum.
            controller.ApplyGlobeState(
                limit.ApplyLimit({atCapital.Latitude(), GlobeState::Clamp0360(atCapital.Longitude()), zoom}));
            ExpectEachPicksItself({const_cast<CountryClickable*>(country)}, code + " at zoom " + std::to_string(zoom));
        }

        // At full zoom a finger may be off in any direction, as far as the country or its marker reaches.
        const GlobeState inner = GlobeState::FromCarthesian(RecordOf(*country).mainland.innerPlace);
        // Zoom 0 is below the limit and is raised to its minimum, the closest view allowed.
        controller.ApplyGlobeState(limit.ApplyLimit({inner.Latitude(), GlobeState::Clamp0360(inner.Longitude()), 0}));
        const auto point = globe.ScreenPointOf(*country);
        ASSERT_TRUE(point) << code;
        const auto markers = CountryMarker::AllVisible(globe.World(), controller.Projection());
        // A country with a marker is pressed at the marker's centre, so equal positions identify
        // its marker.
        const auto marker = std::ranges::find(markers, *point, &CountryMarker::position);
        // Nine tenths of the radius stays inside the disc: 18 pixels for a radius of 20. A country
        // without a marker has to answer 12 pixels away.
        const float reach = marker == markers.end() ? 12 : 0.9f * marker->OuterRadius();
        for (const glm::vec2 miss : {glm::vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}})
            EXPECT_EQ(Click(*point + miss * reach), code) << code << " missed by " << reach;
    }
}

TEST_P(EveryViewTest, AFadingDiscLeavesTheLandThatShowsThroughItToItsOwnCountry)
{
    // Discs fade as their countries grow on the screen: Tunisia's over Algeria and Libya in the whole world's view,
    // Lithuania's over Poland and Belarus in Asia's.
    const LandIndex land(globe.World().levels.front());
    int faint = 0;
    for (const ContinentType continent : {Europe, Asia, Africa, NorthAmerica, SouthAmerica, Australia, AllWorld}) {
        controller.ApplyGlobeState(ContinentView::Of(continent).State);
        const GlobeProjection projection = controller.Projection();
        for (const CountryMarker& marker : CountryMarker::AllVisible(globe.World(), projection)) {
            // A disc of at least half opacity is left out; the rule tested here is for fainter
            // ones.
            if (marker.opacity >= 0.5f)
                continue;
            ++faint;
            // Walks the square round the disc in steps of 2 pixels; the corners outside the circle
            // are skipped below.
            for (float x = -marker.OuterRadius(); x <= marker.OuterRadius(); x += 2) {
                for (float y = -marker.OuterRadius(); y <= marker.OuterRadius(); y += 2) {
                    const glm::vec2 point = marker.position + glm::vec2(x, y);
                    const auto place = projection.ToPlace(point);
                    const LandPatch* patch = place ? land.PatchAt(*place) : nullptr;
                    // Skipped are points outside the disc, points off the globe or at sea, land
                    // whose shape number is past the countries and so belongs to none, and the
                    // marker's own country.
                    if (glm::length(glm::vec2(x, y)) > marker.OuterRadius() || !patch ||
                        patch->shape >= globe.World().countries.size() || patch->shape == marker.country)
                        continue;
                    EXPECT_EQ(Click(point), globe.World().countries[patch->shape].code)
                        << EnumName(continent) << ": under the faint disc of "
                        << globe.World().countries[marker.country].code;
                }
            }
        }
    }
    // Without a faint disc in any view the loops above would check nothing and still pass.
    EXPECT_GT(faint, 0);
}

INSTANTIATE_TEST_SUITE_P(Orientations, EveryViewTest, Values(glm::vec2(1280, 720), glm::vec2(720, 1280)));

TEST_F(WorldTest, AMarkerTakesNoLandOfANeighbourThatIsInView)
{
    // Each town lies beside a small state with a marker: outside the disc it is the neighbour's, on it the state's.
    const struct {
        const char* place;
        float latitude, longitude;
        const char* code;
        const char* small;
    } rows[] = {
        {"Rome", 41.893f, 12.483f, "IT", "VA"},      {"Nice", 43.70f, 7.27f, "FR", "MC"},
        {"Menton", 43.775f, 7.490f, "FR", "MC"},     {"Rimini", 44.06f, 12.57f, "IT", "SM"},
        {"Feldkirch", 47.24f, 9.60f, "AT", "LI"},    {"Buchs", 47.17f, 9.47f, "CH", "LI"},
        {"Johor Bahru", 1.46f, 103.76f, "MY", "SG"}, {"La Seu d'Urgell", 42.358f, 1.461f, "ES", "AD"},
        {"Dakar", 14.693f, -17.447f, "SN", "GM"},    {"Ziguinchor", 12.58f, -16.27f, "SN", "GM"},
        {"Bissau", 11.864f, -15.598f, "GW", "GM"},   {"Libreville", 0.416f, 9.467f, "GA", "ST"},
        {"Beirut", 33.894f, 35.502f, "LB", "PS"},    {"Amman", 31.954f, 35.911f, "JO", "PS"},
        {"Ladysmith", -28.56f, 29.78f, "ZA", "LS"},  {"Kabale", -1.25f, 29.99f, "UG", "RW"},
    };
    for (const auto& row : rows) {
        const glm::vec3 place = GlobeProjection::PlaceAt(row.latitude, row.longitude);
        // The opening view is that of the continent of the neighbour, not of the small state.
        const ContinentView view = ContinentView::Of(CountryDatabase::FindClickable(row.code)->Country->Continent());
        // Zoom 0 stands for the continent's opening view. The other values centre the globe on the
        // town, from far to near.
        for (const float zoom : {0.f, 16.f, 8.f, 3.f, 1.5f}) {
            controller.ApplyGlobeState(
                zoom == 0 ? view.State : GlobeState(row.latitude, GlobeState::Clamp0360(row.longitude), zoom));
            // The town must be on the visible side in each view; if it is not, value throws and
            // the test fails.
            const glm::vec2 point = controller.Projection().ToScreen(place).value();
            const auto markers = CountryMarker::AllPressable(globe.World(), controller.Projection());
            const auto isUnder = [&](const CountryMarker& marker) {
                return glm::distance(marker.position, point) <= marker.OuterRadius();
            };
            // The expected answer depends on the view: the disc's country if a disc covers the
            // town, otherwise the neighbour. Ladysmith gives ZA unless a disc lies over it.
            const auto cover = std::ranges::find_if(markers, isUnder);
            const std::string expected =
                cover == markers.end() ? row.code : globe.World().countries[cover->country].code;
            EXPECT_EQ(Click(point), expected) << row.place << " at zoom " << zoom;
            EXPECT_NE(expected, "") << row.place;
            // A disc over the town may belong to the small state or to the neighbour itself. One
            // of a third country would be an error, even if the click agreed with it.
            if (cover != markers.end())
                EXPECT_THAT(expected, AnyOf(row.small, row.code)) << row.place << " hidden at zoom " << zoom;

            const auto small = std::ranges::find(markers, row.small, [&](const CountryMarker& marker) {
                return globe.World().countries[marker.country].code;
            });
            // The small state may have no pressable marker in this view, and then there is no disc
            // to click.
            if (small != markers.end())
                EXPECT_EQ(Click(small->position), row.small) << row.place << " at zoom " << zoom;
        }
    }
}

TEST_F(WorldTest, PicksTheCountryOfKnownPlaces)
{
    // The background is expected at sea and also on land that belongs to none of the countries,
    // such as the South Pole.
    const struct {
        const char* place;
        float latitude, longitude;
        const char* code;
    } rows[] = {
        {"Kyiv", 50.45f, 30.52f, "UA"},
        // Disputed and occupied land, drawn as the United Nations see it.
        {"Simferopol", 44.95f, 34.10f, "UA"},
        {"Sevastopol", 44.60f, 33.52f, "UA"},
        {"Donetsk", 48.00f, 37.80f, "UA"},
        {"Luhansk", 48.57f, 39.31f, "UA"},
        {"Zmiinyi Island", 45.255f, 30.204f, "UA"},
        {"Tiraspol", 46.84f, 29.63f, "MD"},
        {"Sukhumi", 43.00f, 41.02f, "GE"},
        {"Tskhinvali", 42.23f, 43.97f, "GE"},
        {"Kyrenia", 35.33f, 33.32f, "CY"},
        {"Katzrin, on the Golan Heights", 32.99f, 35.69f, "SY"},
        {"Mount Hermon's southern slope", 33.25f, 35.75f, "SY"},
        {"The Knesset", 31.777f, 35.205f, "IL"},
        {"Mount Herzl", 31.774f, 35.180f, "IL"},
        {"Ein Kerem", 31.768f, 35.160f, "IL"},
        {"The Old City of Jerusalem", 31.777f, 35.232f, "PS"},
        {"Ramallah", 31.902f, 35.206f, "PS"},
        {"Tiberias", 32.79f, 35.53f, "IL"},
        {"Magong, on Penghu", 23.57f, 119.58f, "TW"},
        {"Laayoune", 27.15f, -13.20f, "background"},
        {"Paris", 48.86f, 2.35f, "FR"},
        {"Saul", 3.62f, -53.21f, "GF"},
        {"Milan", 45.46f, 9.19f, "IT"},
        {"San Marino", 43.94f, 12.45f, "SM"},
        {"Vatican", 41.90f, 12.45f, "VA"},
        {"Pristina", 42.66f, 21.17f, "XK"},
        {"Mokhotlong", -29.29f, 29.07f, "LS"},
        {"Bloemfontein", -29.12f, 26.21f, "ZA"},
        {"Hargeisa", 9.56f, 44.07f, "SO"},
        {"Lefkoniko", 35.26f, 33.73f, "CY"},
        {"Egvekinot's hills", 67, -178, "RU"},
        {"Bilibino", 68.06f, 166.45f, "RU"},
        {"Labasa", -16.55f, 179.37f, "FJ"},
        {"Funafuti", -8.52f, 179.20f, "TV"},
        {"Fairbanks", 64.84f, -147.72f, "US"},
        {"Winnipeg", 49.90f, -97.14f, "CA"},
        {"Summit Camp", 72.58f, -38.46f, "GL"},
        {"La Paz", -16.50f, -68.15f, "BO"},
        {"Alice Springs", -23.70f, 133.88f, "AU"},
        {"Ulaanbaatar", 47.92f, 106.92f, "MN"},
        {"South Pole", -90, 0, "background"},
        {"Smara", 26.74f, -11.67f, "background"},
        {"Caspian Sea", 42, 50.5f, "background"},
        {"Date line at sea", 40, 180, "background"},
    };
    for (const auto& row : rows) {
        // The view is centred one degree north and two degrees west of the place, so the click
        // falls away from the middle and tests the projection too. Kyiv, at 50.45 and 30.52, is
        // seen from 51.45 and 28.52.
        controller.ApplyGlobeState({row.latitude + 1, row.longitude - 2, 5});
        const auto point = controller.Projection().ToScreen(GlobeProjection::PlaceAt(row.latitude, row.longitude));
        EXPECT_EQ(Click(point.value()), row.code) << row.place;
    }
}

TEST_F(WorldTest, AntarcticaIsClosedOverThePoleAtEveryDetail)
{
    for (std::size_t level = 0; level < globe.World().levels.size(); ++level) {
        const LandIndex index(globe.World().levels[level]);
        // Twelve points round the pole, two degrees from it. A gap in the outline, for instance
        // where the longitudes meet at 180, would leave one of them without a patch.
        for (float longitude = -180; longitude < 180; longitude += 30)
            EXPECT_NE(index.PatchAt(GlobeProjection::PlaceAt(-88, longitude)), nullptr) << longitude;
    }
}

TEST_F(WorldTest, TellsAClickFromADrag)
{
    controller.ApplyGlobeState({-10, 308, 20});
    // On a country a slide of 19 pixels is still a click and one of 21 is a drag. The whole slide
    // stays within Brazil, so only its length decides.
    EXPECT_EQ(Click(MIDDLE, {19, 0}), "BR");
    EXPECT_EQ(Click(MIDDLE, {21, 0}), "");
    // A press that ends on a widget is dropped, however short the slide.
    EXPECT_EQ(Click(MIDDLE, {}, true), "");
    CountryDatabase::FindClickable("BR")->SetClickEnabled(false);
    // A disabled country swallows the click: it does not fall through to the background.
    EXPECT_EQ(Click(MIDDLE), "");

    // Close to the corner the point lies outside the globe's disc. The background is stricter than
    // a country: 2 pixels pass, 3 do not.
    EXPECT_EQ(Click({5, 5}, {2, 0}), "background");
    EXPECT_EQ(Click({5, 5}, {3, 0}), "");

    // The two ends of this one lie on either side of a border.
    controller.ApplyGlobeState({49, 255, 20});
    // Ten pixels would be short enough for a click, as the slide of 19 above shows. It fails
    // because press and release must meet the same country.
    EXPECT_EQ(Click(MIDDLE - glm::vec2(0, 5), {0, 10}), "");
}

} // namespace
} // namespace orbisk::test
