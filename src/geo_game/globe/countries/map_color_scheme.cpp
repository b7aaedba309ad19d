/*
 * Repaints the scene's countries for the menu or for a game, and works out the colour a country is
 * finally filled with. The painting methods pick a look by continent, and `PaintAll` applies it to
 * each country in the published database. Countries receive copies of the materials, so after a
 * change to a material they need painting again.
 */
#include "geo_game/globe/countries/map_color_scheme.h"

#include "geo_game/globe/countries/country_database.h"
#include "platform/errors.h"

#include <functional>
#include <glm/common.hpp>

namespace orbisk {
namespace {

void PaintAll(const std::function<void(CountryColor&, ContinentType)>& paint)
{
    for (CountryClickable* clickable : CountryDatabase::Instance()->Countries) {
        if (clickable->Country)
            paint(clickable->Color, clickable->Country->Continent());
        else
            clickable->Color.SetErrorMaterial();
    }
}

// Other continents keep their paint. Objects without a record still get the error material,
// because `PaintAll` deals with them before any continent is compared.
void PaintContinent(ContinentType continent, const std::function<void(CountryColor&)>& paint)
{
    PaintAll([&](CountryColor& color, ContinentType own) {
        if (own == continent)
            paint(color);
    });
}

} // namespace

void MapColorScheme::SetMenuColors()
{
    PaintAll(&CountryColor::SetContinentMenuMaterial);
}

void MapColorScheme::SetGameColors(ContinentType continent)
{
    PaintAll([continent](CountryColor& color, ContinentType own) {
        // `AllWorld` makes every country active, and otherwise those outside the chosen continent
        // turn inactive.
        if (continent == ContinentType::AllWorld || own == continent)
            color.SetActiveMaterial();
        else
            color.SetInactiveMaterial();
    });
}

void MapColorScheme::SetContinentActiveColorScheme(ContinentType continent)
{
    PaintContinent(continent, &CountryColor::SetActiveMaterial);
}

void MapColorScheme::SetContinentInactiveColorScheme(ContinentType continent)
{
    PaintContinent(continent, &CountryColor::SetInactiveMaterial);
}

void MapColorScheme::SetContinentMenuColorScheme(ContinentType continent)
{
    PaintContinent(continent, [continent](CountryColor& color) { color.SetContinentMenuMaterial(continent); });
}

const MapMaterial& MapColorScheme::GetMaterialForContinent(ContinentType continent) const
{
    switch (continent) {
    case ContinentType::Africa:
        return AfricaMenuColorScheme;
    case ContinentType::Europe:
        return EuropeMenuColorScheme;
    case ContinentType::Asia:
        return AsiaMenuColorScheme;
    case ContinentType::NorthAmerica:
        return NorthAmericaMenuColorScheme;
    case ContinentType::SouthAmerica:
        return SouthAmericaMenuColorScheme;
    case ContinentType::Australia:
        return AustraliaMenuColorScheme;
    case ContinentType::Antarctica:
        return AntarcticaMenuColorScheme;
    // `None` and `AllWorld` end here, as neither has a menu material.
    default:
        throw OutOfRangeError("continent is out of range: " + EnumName(continent));
    }
}

MapMaterial MapColorScheme::ErrorMaterial() const
{
    // Starting from the inactive material keeps its veil and outline; only the colour turns
    // magenta.
    MapMaterial material = InactiveMaterial;
    material.Color = {1, 0, 1, 1};
    return material;
}

glm::vec4 MapColorScheme::FillOf(const CountryClickable& clickable) const
{
    const MapMaterial& material = clickable.Object.Material;
    glm::vec4 fill = material.Color;
    // The three colours multiply: a white material, a continent at 0.8 and a tint of 0.5 give 0.4.
    if (material.KeepsMenuColor && clickable.Country)
        fill *= GetMaterialForContinent(clickable.Country->Continent()).Color * clickable.Color.InactiveColor;
    // The veil's alpha is the weight of the mix: a fill of 1 under a black veil of alpha 0.25
    // becomes 0.75. The veil is given the fill's own alpha, so mixing leaves the opacity as it
    // was.
    return glm::mix(fill, glm::vec4(glm::vec3(material.Veil), fill.a), material.Veil.a);
}

} // namespace orbisk
