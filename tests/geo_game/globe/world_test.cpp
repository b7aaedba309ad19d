#include "geo_game/globe/globe_model.h"

#include "geo_game/globe/motion/continent_view.h"
#include "geo_game/globe/world/country_marker.h"
#include "platform/errors.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "support/runtime_test.h"

#include <glm/geometric.hpp>

namespace orbisk::test {
namespace {

using namespace testing;
using enum ContinentType;

constexpr glm::vec2 MIDDLE{640, 360};

/// The world that the build has generated.
class WorldTest : public RuntimeTest {
protected:
    WorldTest()
    {
        for (CountryClickable* clickable : globe.Database().Countries)
            clickable->Manager = {this, [this](CountryClickable& it) { m_clicked = it.Country->TwoSymbolCode(); }};
        globe.Background().OnClicked.Add(this, [this] { m_clicked = "background"; });
    }

    /// What took the click; empty if nothing did.
    std::string Click(glm::vec2 point, glm::vec2 slide = {}, bool endsOnWidget = false)
    {
        globe.PressPointer(point, false);
        globe.ReleasePointer(point + slide, endsOnWidget);
        return std::exchange(m_clicked, {});
    }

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
    EXPECT_THAT(counts, UnorderedElementsAre(Pair(Europe, 45), Pair(Asia, 49), Pair(Africa, 54), Pair(NorthAmerica, 23),
                                             Pair(SouthAmerica, 12), Pair(Australia, 14)));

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
    EXPECT_THROW(WorldData::Parse(file.substr(0, file.size() - 1)), FormatError);
}

TEST_F(WorldTest, EveryCountryCanBeFlownToAndClickedWithinItsContinentsLimit)
{
    for (const CountryClickable* country : asked) {
        const std::string& code = country->Country->TwoSymbolCode();
        const GlobeStateLimit limit = ContinentView::Of(country->Country->Continent()).Limit;
        const GlobeState flight = country->ZoomedOnCountryState(0.1f);
        EXPECT_TRUE(limit.IsInRotationLimit(flight)) << code;
        EXPECT_GE(flight.ZoomLevel(), limit.MinGlobeState.ZoomLevel()) << code;

        controller.ApplyGlobeState(limit.ApplyLimit(flight));
        EXPECT_EQ(Click(globe.ScreenPointOf(*country).value()), code);

        // At full zoom a finger may be off in any direction.
        const GlobeState inner =
            GlobeState::FromCarthesian(*controller.Projection().ToPlace(globe.ScreenPointOf(*country).value()));
        controller.ApplyGlobeState(limit.ApplyLimit({inner.Latitude(), GlobeState::Clamp0360(inner.Longitude()), 0}));
        for (const glm::vec2 miss : {glm::vec2(12, 0), {-12, 0}, {0, 12}, {0, -12}})
            EXPECT_EQ(Click(globe.ScreenPointOf(*country).value() + miss), code);

        const auto markers = CountryMarker::AllVisible(globe.World(), controller.Projection());
        const auto isNear = [&](const CountryMarker& marker) {
            return glm::distance(marker.position, *globe.ScreenPointOf(*country)) < 2 * CountryPicker::FINGER_RADIUS;
        };
        EXPECT_LE(std::ranges::count_if(markers, isNear), 1) << code;
    }
}

TEST_F(WorldTest, PicksTheCountryOfKnownPlaces)
{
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
        controller.ApplyGlobeState({row.latitude + 1, row.longitude - 2, 5});
        const auto point = controller.Projection().ToScreen(GlobeProjection::PlaceAt(row.latitude, row.longitude));
        EXPECT_EQ(Click(point.value()), row.code) << row.place;
    }
}

TEST_F(WorldTest, AntarcticaIsClosedOverThePoleAtEveryDetail)
{
    for (const DetailLevel& level : globe.World().levels) {
        const LandIndex index(level);
        for (float longitude = -180; longitude < 180; longitude += 30)
            EXPECT_NE(index.PatchAt(GlobeProjection::PlaceAt(-88, longitude)), nullptr) << longitude;
    }
}

TEST_F(WorldTest, TellsAClickFromADrag)
{
    controller.ApplyGlobeState({-10, 308, 20});
    EXPECT_EQ(Click(MIDDLE, {19, 0}), "BR");
    EXPECT_EQ(Click(MIDDLE, {21, 0}), "");
    EXPECT_EQ(Click(MIDDLE, {}, true), "");
    CountryDatabase::FindClickable("BR")->SetClickEnabled(false);
    EXPECT_EQ(Click(MIDDLE), "");

    EXPECT_EQ(Click({5, 5}, {2, 0}), "background");
    EXPECT_EQ(Click({5, 5}, {3, 0}), "");

    // The two ends of this one lie on either side of a border.
    controller.ApplyGlobeState({49, 255, 20});
    EXPECT_EQ(Click(MIDDLE - glm::vec2(0, 5), {0, 10}), "");
}

} // namespace
} // namespace orbisk::test
