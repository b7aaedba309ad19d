#pragma once

#include "geo_game/globe/countries/country_clickable.h"
#include "geo_game/globe/published.h"

namespace orbisk {

/// Recolours the countries of the database for the menus and for a game. An object without a country turns magenta.
class MapColorScheme : public Published<MapColorScheme> {
public:
    MapMaterial ActiveMaterial{.KeepsMenuColor = true};
    MapMaterial InactiveMaterial;
    MapMaterial AfricaMenuColorScheme;
    MapMaterial EuropeMenuColorScheme;
    MapMaterial AsiaMenuColorScheme;
    MapMaterial NorthAmericaMenuColorScheme;
    MapMaterial SouthAmericaMenuColorScheme;
    MapMaterial AustraliaMenuColorScheme;
    MapMaterial AntarcticaMenuColorScheme;

    void SetMenuColors();
    /// The continent becomes active and the rest inactive, all with their default outlines.
    void SetGameColors(ContinentType continent);

    /// These leave the other continents as they are.
    void SetContinentActiveColorScheme(ContinentType continent);
    void SetContinentInactiveColorScheme(ContinentType continent);
    void SetContinentMenuColorScheme(ContinentType continent);

    /// Throws OutOfRangeError for anything but one of the seven continents.
    const MapMaterial& GetMaterialForContinent(ContinentType continent) const;
    MapMaterial ErrorMaterial() const;

    /// The colour that the country's present material gives it on the screen.
    glm::vec4 FillOf(const CountryClickable& clickable) const;
};

} // namespace orbisk
