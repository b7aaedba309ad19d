#pragma once

#include "geo_game/globe/countries/country_object.h"
#include "geo_game/round/continent_type.h"

namespace orbisk {

/// Holds a country's own colour, and gives the country the materials of the `MapColorScheme`.
class CountryColor {
public:
    explicit CountryColor(CountryObject& object) : m_object(object) {}

    /// A light tint, unlike that of any neighbour.
    glm::vec4 InactiveColor{1};

    const CountryObject& Object() const { return m_object; }

    void SetActiveMaterial();
    void SetInactiveMaterial();
    void SetContinentMenuMaterial(ContinentType continent);
    void SetErrorMaterial();
    void SetMaterial(const MapMaterial& continentMaterial);

    /// The colour of the mesh's first vertex. Throws if it has none.
    glm::vec4 GetVertexColor() const;

private:
    CountryObject& m_object;
};

} // namespace orbisk
