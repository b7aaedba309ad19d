/*
 * Deals a source list in freshly shuffled passes until the limit is used up.
 */
#include "geo_game/globe/countries/country_deck.h"

#include "platform/log.h"
#include "platform/runtime/runtime.h"

#include <algorithm>

namespace orbisk {

CountryDeck::CountryDeck(CountryList source, int countryLimit) : m_source(std::move(source))
{
    // `m_left` stays 0 here; otherwise empty passes would never lower it, and a loop until
    // `IsEmpty` would not end.
    if (m_source.empty())
        LogError("Country list is empty");
    else
        m_left = std::max(countryLimit, 0);
}

CountryList CountryDeck::DealPass()
{
    CountryList pass = m_source;
    std::ranges::shuffle(pass, Runtime::Get<CountryDice>().Engine);
    // With 5 countries and 2 left to deal, the last pass is cut to 2.
    pass.resize(std::min(pass.size(), m_left));
    m_left -= pass.size();
    return pass;
}

} // namespace orbisk
