#pragma once

#include "geo_game/round/continent_type.h"

#include <string>
#include <vector>

namespace orbisk {

/// While one is provided in the runtime scope, the program is an authoring tool and may change country records.
struct AuthoringMode {};

/// A country or a dependent territory. The running game only reads it.
class Country {
public:
    struct Facts {
        int Population;
        /// Square kilometres.
        int Territory;
        std::vector<std::string> LanguageKeys;
        std::vector<std::string> InterestingFactsKeys;
    };

    Country(std::string name, ContinentType continent, std::string flag, std::string twoSymbolCode,
            std::string threeSymbolCode, const Country* parentCountry, Facts facts = {});

    /// The place of its area among all records, 1 for the largest. The database fills it in.
    int TerritoryRating = 0;

    /// For the log. What the player reads is the text of the key `TwoSymbolCode()`.
    const std::string& Name() const { return m_name; }
    const std::string& TwoSymbolCode() const { return m_twoSymbolCode; }
    const std::string& ThreeSymbolCode() const { return m_threeSymbolCode; }
    ContinentType Continent() const { return m_continent; }
    /// The path of a 4:3 picture file; empty if there is none.
    const std::string& Flag() const { return m_flag; }
    const Country* ParentCountry() const { return m_parentCountry; }
    bool IsColony() const { return m_parentCountry != nullptr; }

    int Population() const { return m_facts.Population; }
    int Territory() const { return m_facts.Territory; }
    float PopulationDensity() const;

    std::vector<std::string> LanguageKeys() const { return m_facts.LanguageKeys; }
    std::vector<std::string> InterestingFactsKeys() const { return m_facts.InterestingFactsKeys; }
    std::string CapitalKey() const { return "capital_" + m_twoSymbolCode; }
    std::string GeneralInformationKey() const { return "general_" + m_twoSymbolCode; }

    /// Outside `AuthoringMode` these log an error and change nothing.
    void SetFlag(std::string flag);
    void SetPopulation(int population);
    void SetTerritory(int territory);

private:
    static bool CheckEditor();

    std::string m_name;
    ContinentType m_continent;
    std::string m_flag;
    std::string m_twoSymbolCode;
    std::string m_threeSymbolCode;
    const Country* m_parentCountry;
    Facts m_facts;
};

} // namespace orbisk
