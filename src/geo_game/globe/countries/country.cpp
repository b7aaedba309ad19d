/*
 * Keeps one country's record, whose setters work only while an `AuthoringMode` is in the runtime
 * scope. They share the gate `CheckEditor`, which looks the mode up at each call and logs an error
 * if it is absent; the setter then drops the new value.
 */
#include "geo_game/globe/countries/country.h"

#include "platform/log.h"
#include "platform/runtime/runtime.h"

namespace orbisk {

Country::Country(std::string name, ContinentType continent, std::string flag, std::string twoSymbolCode,
                 std::string threeSymbolCode, const Country* parentCountry, Facts facts)
    : m_name(std::move(name)),
      m_continent(continent),
      m_flag(std::move(flag)),
      m_twoSymbolCode(std::move(twoSymbolCode)),
      m_threeSymbolCode(std::move(threeSymbolCode)),
      m_parentCountry(parentCountry),
      m_facts(std::move(facts))
{}

float Country::PopulationDensity() const
{
    // Both are cast before dividing, so 500 people on 200 square kilometres give 2.5, not 2.
    return static_cast<float>(Population()) / static_cast<float>(Territory());
}

void Country::SetFlag(std::string flag)
{
    if (CheckEditor())
        m_flag = std::move(flag);
}

void Country::SetPopulation(int population)
{
    if (CheckEditor())
        m_facts.Population = population;
}

void Country::SetTerritory(int territory)
{
    if (CheckEditor())
        m_facts.Territory = territory;
}

bool Country::CheckEditor()
{
    const bool isAuthoring = Runtime::Find<AuthoringMode>() != nullptr;
    if (!isAuthoring)
        LogError("USE ONLY IN EDITOR");
    return isAuthoring;
}

} // namespace orbisk
