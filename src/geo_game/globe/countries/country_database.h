#pragma once

#include "geo_game/globe/countries/country_clickable.h"
#include "geo_game/globe/published.h"

namespace orbisk {

/// Every country object of the scene, colonies included, and what the games ask about them.
class CountryDatabase : public Published<CountryDatabase> {
public:
    /// Ranks the countries by area.
    explicit CountryDatabase(CountryList countries);

    CountryList Countries;

    void RecalculateTerritoryRatings();

    /// With a limit of 0, the continent's countries in the given order. Otherwise exactly `countryLimit` of them,
    /// shuffled, and none again before all have come. For a limit without end use a `CountryDeck`.
    static CountryList GetCountriesByContinent(const CountryList& countryClickables, ContinentType continent,
                                               int countryLimit);
    /// Throws if there is nothing to draw from.
    static CountryClickable* GetRandomCountry(const CountryList& availableCountries);
    static CountryClickable* GetRandomCountryExcept(const CountryList& availableCountries,
                                                    const CountryList& exceptCountries);
    static CountryList ExcludeColonies(const CountryList& countries);

    /// These look in the database of the running scene. What is not found is null.
    static CountryList GetColonies(const CountryClickable& clickable);
    static CountryList GetColoniesInSameContinent(const CountryClickable& clickable);
    static CountryClickable* FindClickable(const Country* country);
    static CountryClickable* FindClickable(std::string_view twoSymbolCode);
    static CountryClickable* GetParentClickable(const CountryClickable& clickable);
};

/// A development aid.
struct CountryDatabaseDebugger {
    const CountryDatabase& Database;

    /// Logs every colony with its parent.
    void FindAllColonies() const;
};

} // namespace orbisk
