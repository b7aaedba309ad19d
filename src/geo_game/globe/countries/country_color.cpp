/*
 * Paints a country by copying a material of the published `MapColorScheme` into its object, adding
 * the country's own tint where the look needs it.
 */
#include "geo_game/globe/countries/country_color.h"

#include "geo_game/globe/authoring/mesh.h"
#include "geo_game/globe/countries/map_color_scheme.h"
#include "platform/errors.h"

namespace orbisk {

void CountryColor::SetActiveMaterial()
{
    SetMaterial(MapColorScheme::Instance()->ActiveMaterial);
}

void CountryColor::SetInactiveMaterial()
{
    SetMaterial(MapColorScheme::Instance()->InactiveMaterial);
    // The tint has to follow the copy, which would overwrite it. Here it replaces the scheme's
    // colour, while the menu material is multiplied by it.
    m_object.Material.Color = InactiveColor;
}

void CountryColor::SetContinentMenuMaterial(ContinentType continent)
{
    SetMaterial(MapColorScheme::Instance()->GetMaterialForContinent(continent));
    m_object.Material.Color *= InactiveColor;
}

void CountryColor::SetErrorMaterial()
{
    SetMaterial(MapColorScheme::Instance()->ErrorMaterial());
}

void CountryColor::SetMaterial(const MapMaterial& continentMaterial)
{
    m_object.Material = continentMaterial;
}

glm::vec4 CountryColor::GetVertexColor() const
{
    if (!m_object.SharedMesh || m_object.SharedMesh->Colors32.empty())
        throw InvalidOperationError(m_object.Name + " has no vertex colours");
    // Scales 0 to 255 down to 0 to 1, so 51 becomes 0.2.
    return glm::vec4(m_object.SharedMesh->Colors32.front()) / 255.f;
}

} // namespace orbisk
