#pragma once

#include "geo_game/globe/countries/country_object.h"

namespace orbisk {

/// The line around a country: a thin border, unless the country is selected or shown as an answer.
class CountryOutline {
public:
    using OutlineParameters = orbisk::OutlineParameters;

    explicit CountryOutline(CountryObject& object) : m_object(object) {}

    OutlineParameters DefaultParameters;

    OutlineParameters Parameters() const { return m_object.Material.Outline.value_or(DefaultParameters); }
    bool IsDefault() const { return Parameters() == DefaultParameters; }

    void SetOutlineParameters(const OutlineParameters& parameters) { m_object.Material.Outline = parameters; }
    void SetDefaultOutline() { m_object.Material.Outline.reset(); }

private:
    CountryObject& m_object;
};

} // namespace orbisk
