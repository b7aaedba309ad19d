/*
 * Builds a small country database for tests to share, with the records and map objects it points
 * to.
 */
#pragma once

#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/countries/map_color_scheme.h"
#include "support/runtime_test.h"

#include <deque>

namespace orbisk::test {

/// Three countries and two colonies, named by their codes.
class SmallWorldTest : public RuntimeTest {
    // Deques, because adding at the end leaves references to earlier elements valid. The members
    // below and the parent pointers depend on that.
    std::deque<Country> m_records;
    std::deque<CountryClickable> m_objects;

    CountryClickable& Add(const std::string& code, ContinentType continent, int area, const Country* parent = nullptr)
    {
        Country& record = m_records.emplace_back(code, continent, "", code, "", parent, Country::Facts{100, area});
        return m_objects.emplace_back(code, &record, glm::vec3(0, 0, 40), glm::vec2(8, 2));
    }

protected:
    // Members are initialised in the order written: the deques above come first, and Denmark comes
    // before the colonies that point to its record. The database must follow all five.
    CountryClickable& denmark = Add("DK", ContinentType::Europe, 43);
    CountryClickable& greenland = Add("GL", ContinentType::NorthAmerica, 2166, denmark.Country);
    CountryClickable& faroes = Add("FO", ContinentType::Europe, 1, denmark.Country);
    CountryClickable& estonia = Add("EE", ContinentType::Europe, 43);
    CountryClickable& vietnam = Add("VN", ContinentType::Asia, 331);
    CountryDatabase database{{&denmark, &greenland, &faroes, &estonia, &vietnam}};
    const CountryList& all = database.Countries;
};

} // namespace orbisk::test
