#pragma once

#include "geo_game/globe/countries/country_clickable.h"

#include <functional>

namespace orbisk {

/// Finds countries by a piece of their name or of their capital.
struct CountrySearch {
    struct SearchResult {
        CountryClickable* Clickable = nullptr;
        /// In UTF-16 units.
        int FoundIndex = 0;
        /// The name or the capital, in lower case.
        std::string FoundString;
        bool FoundByCountryName = false;
    };

    /// The text of a key in the current language.
    using Localizer = std::function<std::string(const std::string& key)>;

    /// Earliest match first, then in the dictionary order of `locale` (a tag such as "uk"). Colonies are never found,
    /// and a country whose name and capital both match is found twice.
    static std::vector<SearchResult> SearchCountries(std::string_view searchString, const CountryList& clickables,
                                                     const Localizer& localizer, std::string_view locale = {});
};

} // namespace orbisk
