/*
 * Checks the strings that the country card builds from a Country, the number formats beside them,
 * and which continents come before each other in the unlock chain. In the card's strings literal
 * text stands in square brackets between bare keys such as territory_suffix, and the brackets have
 * to match exactly.
 */
#include "geo_game/globe/countries/country.h"
#include "geo_game/panels/continent_select_panels.h"
#include "geo_game/panels/country_card_panels.h"
#include "geo_game/panels/country_facts_format.h"
#include "geo_game/round/game_data_manager.h"

#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace orbisk::test {
namespace {

// Population comes before territory and both are int, so the compiler won't notice swapped
// arguments.
Country Sample(int population, int territory, std::vector<std::string> languages = {})
{
    return {
        "Sample", ContinentType::Europe, "", "SM", "SMP", nullptr, {population, territory, std::move(languages), {}}};
}

class CardKeysTest : public RuntimeTest {};

TEST_F(CardKeysTest, AreasAndPopulationsAreGroupedByThreeWithTheirRankAndDensity)
{
    // Set first, because the decimal mark goes by language: 10 / 3 is 3.33 in en but 3,33 in uk.
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
    Country country = Sample(10, 3);
    country.TerritoryRating = 7;
    EXPECT_EQ(CountryInfoPanel::TerritoryKey(country), "[3 ]territory_suffix[ (7 ]territory_rating_suffix[)]");
    EXPECT_EQ(CountryInfoPanel::PopulationKey(country), "[10 ]population_suffix[ (3.33 ]population_density_suffix[)]");

    const struct {
        long long value;
        const char* written;
    } numbers[] = {{0, ""}, {999, "999"}, {1000, "1 000"}, {123456, "123 456"}, {1402112000, "1 402 112 000"}};
    // Zero is written as nothing at all, unlike in FormatDecimal, which gives 0.
    for (const auto& [value, written] : numbers)
        EXPECT_EQ(FormatGroupedNumber(value), written);

    // At most two decimals, with trailing zeros dropped: 4.0 becomes 4, and 0.004 rounds to 0.
    EXPECT_EQ(FormatDecimal(2.5F, "en"), "2.5");
    EXPECT_EQ(FormatDecimal(10.0F / 3, "uk"), "3,33");
    EXPECT_EQ(FormatDecimal(4.0F, "ru"), "4");
    EXPECT_EQ(FormatDecimal(0.004F, "en"), "0");
}

TEST_F(CardKeysTest, LanguagesStopAtTheLimitWithAnEllipsis)
{
    CountryInfoPanel card;
    // The limit is three unless set: five languages end in an ellipsis where the next comma would
    // stand, while exactly three get none.
    EXPECT_EQ(card.LanguagesKey(Sample(1, 1, {"a", "b", "c", "d", "e"})), "a[, ]b[, ]c[...]");
    EXPECT_EQ(card.LanguagesKey(Sample(1, 1, {"a", "b", "c"})), "a[, ]b[, ]c");
    EXPECT_EQ(card.LanguagesKey(Sample(1, 1, {"a"})), "a");
    EXPECT_EQ(card.LanguagesKey(Sample(1, 1)), "");
    card.LanguageLimit = 0;
    EXPECT_EQ(card.LanguagesKey(Sample(1, 1, {"a"})), "");
}

TEST(UnlockChainTest, EachContinentWaitsForTheOnesBeforeIt)
{
    using enum ContinentType;
    const struct {
        ContinentType continent;
        // An empty list means that nothing has to come before; nullopt is kept apart from it and
        // stands for Antarctica alone.
        std::optional<std::vector<ContinentType>> before;
    } chain[] = {{Europe, std::vector<ContinentType>{}},
                 {AllWorld, std::vector<ContinentType>{}},
                 {Asia, std::vector{Europe}},
                 {Australia, std::vector{Asia}},
                 {NorthAmerica, std::vector{Australia}},
                 {SouthAmerica, std::vector{Australia}},
                 {Africa, std::vector{NorthAmerica, SouthAmerica}},
                 {Antarctica, std::nullopt}};
    // Only the direct predecessors are expected: Africa names both Americas but not Australia.
    for (const auto& [continent, before] : chain)
        EXPECT_EQ(GameDataManager::PreviousUnlockedContinents(continent), before) << EnumName(continent);
}

} // namespace
} // namespace orbisk::test
