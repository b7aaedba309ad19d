#pragma once

#include "geo_game/globe/countries/country_clickable.h"

#include <random>

namespace orbisk {

/// The chance behind every shuffle and draw. It is in the runtime scope, where a test can seed it.
struct CountryDice {
    std::mt19937 Engine{std::random_device()()};
};

/// Deals `countryLimit` countries, one shuffled pass over the source at a time, so that the limit may be endless.
class CountryDeck {
public:
    CountryDeck() = default;
    /// An empty source is logged as an error, and deals nothing.
    CountryDeck(CountryList source, int countryLimit);

    bool IsEmpty() const { return m_left == 0; }
    /// Each country once, or as many as are left to deal.
    CountryList DealPass();

private:
    CountryList m_source;
    std::size_t m_left = 0;
};

} // namespace orbisk
