/*
 * Answers questions about the scene's countries by filtering lists of plain pointers. `Where`
 * tests the record behind each object, so every entry it sees must have one. Some queries work on
 * the list they are given, and others read the published instance, which must exist by then.
 * Random draws and limited lists share the engine in `CountryDice`, so seeding it makes them
 * repeatable.
 */
#include "geo_game/globe/countries/country_database.h"

#include "geo_game/globe/countries/country_deck.h"
#include "platform/errors.h"
#include "platform/log.h"

#include <algorithm>
#include <functional>

namespace orbisk {
namespace {

using CountryTest = std::function<bool(const Country&)>;

// The list is taken by value, so the caller's stays whole. The entries that remain keep their
// order.
CountryList Where(CountryList countries, const CountryTest& isWanted)
{
    std::erase_if(countries, [&](const CountryClickable* entry) { return !isWanted(*entry->Country); });
    return countries;
}

CountryClickable* FirstInScene(const CountryTest& isWanted)
{
    const CountryList found = Where(CountryDatabase::Instance()->Countries, isWanted);
    return found.empty() ? nullptr : found.front();
}

} // namespace

CountryDatabase::CountryDatabase(CountryList countries) : Countries(std::move(countries))
{
    RecalculateTerritoryRatings();
}

void CountryDatabase::RecalculateTerritoryRatings()
{
    CountryList ranked = Countries;
    // A copy is sorted, so `Countries` keeps its order. Equal areas stay in list order and still
    // get separate ratings: 500, 300 and 300 are rated 1, 2 and 3.
    std::ranges::stable_sort(ranked, std::greater(), [](const auto* entry) { return entry->Country->Territory(); });
    for (int rating = 1; CountryClickable * entry : ranked)
        entry->Country->TerritoryRating = rating++;
}

CountryList CountryDatabase::GetCountriesByContinent(const CountryList& countryClickables, ContinentType continent,
                                                     int countryLimit)
{
    // `None` selects nothing, not even a record whose own continent is `None`.
    CountryList source = Where(countryClickables, [continent](const Country& country) {
        return continent == ContinentType::AllWorld ||
               (continent != ContinentType::None && country.Continent() == continent);
    });
    if (countryLimit <= 0)
        return source;

    CountryList result;
    // Three countries and a limit of 7 give passes of 3, 3 and 1. If no country matched, the deck
    // is empty from the start and so is the result.
    for (CountryDeck deck(std::move(source), countryLimit); !deck.IsEmpty();)
        std::ranges::copy(deck.DealPass(), std::back_inserter(result));
    return result;
}

CountryClickable* CountryDatabase::GetRandomCountry(const CountryList& availableCountries)
{
    if (availableCountries.empty())
        throw OutOfRangeError("There is no country to draw");
    // The upper bound is inclusive, hence the minus one. On an empty list it would wrap round to a
    // huge index, so the check above has to come first.
    std::uniform_int_distribution<std::size_t> index(0, availableCountries.size() - 1);
    return availableCountries[index(Runtime::Get<CountryDice>().Engine)];
}

CountryClickable* CountryDatabase::GetRandomCountryExcept(const CountryList& availableCountries,
                                                          const CountryList& exceptCountries)
{
    CountryList distinct;
    for (CountryClickable* entry : availableCountries) {
        // Repeats are dropped, so each country left has the same chance. If none is left, the draw
        // throws.
        if (std::ranges::count(exceptCountries, entry) == 0 && std::ranges::count(distinct, entry) == 0)
            distinct.push_back(entry);
    }
    return GetRandomCountry(distinct);
}

CountryList CountryDatabase::ExcludeColonies(const CountryList& countries)
{
    return Where(countries, [](const Country& country) { return !country.IsColony(); });
}

CountryList CountryDatabase::GetColonies(const CountryClickable& clickable)
{
    return Where(Instance()->Countries,
                 [&](const Country& country) { return country.ParentCountry() == clickable.Country; });
}

CountryList CountryDatabase::GetColoniesInSameContinent(const CountryClickable& clickable)
{
    return GetCountriesByContinent(GetColonies(clickable), clickable.Country->Continent(), 0);
}

CountryClickable* CountryDatabase::FindClickable(const Country* country)
{
    // Records are compared by address, so a null `country` matches nothing. That is how
    // `GetParentClickable` gives null for a country without a parent.
    return FirstInScene([country](const Country& candidate) { return &candidate == country; });
}

CountryClickable* CountryDatabase::FindClickable(std::string_view twoSymbolCode)
{
    return FirstInScene([twoSymbolCode](const Country& country) { return country.TwoSymbolCode() == twoSymbolCode; });
}

CountryClickable* CountryDatabase::GetParentClickable(const CountryClickable& clickable)
{
    return FindClickable(clickable.Country->ParentCountry());
}

void CountryDatabaseDebugger::FindAllColonies() const
{
    // The filter lets through only records with a parent, which the next line dereferences.
    for (const CountryClickable* colony : Where(Database.Countries, &Country::IsColony))
        LogInfo(colony->Country->Name() + " is colony of " + colony->Country->ParentCountry()->Name());
}

} // namespace orbisk
