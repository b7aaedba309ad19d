/*
 * Looks for a typed piece of text in the localized names and capitals of countries that are not
 * colonies, then ranks the matches. The query and each text are put in lower case with plain
 * apostrophes before they are compared.
 */
#include "geo_game/globe/countries/country_search.h"

#include "geo_game/globe/countries/country_database.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

#include <algorithm>

namespace orbisk {
namespace {

/// Many Ukrainian names have an apostrophe, and keyboards type any of three.
std::string WithPlainApostrophes(std::string_view text)
{
    return Replace(Replace(text, "’", "'"), "ʼ", "'");
}

} // namespace

std::vector<CountrySearch::SearchResult> CountrySearch::SearchCountries(std::string_view searchString,
                                                                        const CountryList& clickables,
                                                                        const Localizer& localizer,
                                                                        std::string_view locale)
{
    const std::string wanted = WithPlainApostrophes(ToLower(searchString));
    std::vector<SearchResult> results;
    for (CountryClickable* clickable : CountryDatabase::ExcludeColonies(clickables)) {
        const Country& country = *clickable->Country;
        for (const bool byName : {true, false}) {
            std::string text = ToLower(localizer(byName ? country.TwoSymbolCode() : country.CapitalKey()));
            // Only the compared copy has its apostrophes replaced; the result keeps the original
            // ones. Each of the three is one UTF-16 unit, so the index fits both texts, which a
            // byte index would not.
            if (const auto index = Utf16IndexOf(WithPlainApostrophes(text), wanted))
                results.push_back({clickable, static_cast<int>(*index), std::move(text), byName});
        }
    }

    // "an" is at 0 in "andorra" and at 2 in "france", so Andorra comes first. Full ties keep the
    // order of the search.
    std::ranges::stable_sort(results, [locale](const SearchResult& left, const SearchResult& right) {
        if (left.FoundIndex != right.FoundIndex)
            return left.FoundIndex < right.FoundIndex;
        return Collate(left.FoundString, right.FoundString, locale) < 0;
    });
    return results;
}

} // namespace orbisk
