/*
 * Passes on a country's clicks, tells its colonies, and works out the view that frames it.
 */
#include "geo_game/globe/countries/country_clickable.h"

#include "geo_game/globe/motion/globe_controller.h"

#include <algorithm>

namespace orbisk {

CountryClickable::CountryClickable(std::string name, orbisk::Country* country, glm::vec3 position, glm::vec2 maxSize)
    : Country(country), DefaultPosition(position), Object{std::move(name), position}, m_maxSize(maxSize)
{}

void CountryClickable::OnClick()
{
    if (IsActive)
        Manager(*this);
}

bool CountryClickable::EqualsToCountryOrItsParent(const CountryClickable& clickable) const
{
    // This goes one way: a colony does not match its parent. Without the null check, an object
    // with no record would match every country that has no parent.
    return &clickable == this || (Country && clickable.Country && clickable.Country->ParentCountry() == Country);
}

GlobeState CountryClickable::ZoomedOnCountryState(float countryRelativeScreenSize) const
{
    const glm::vec2 zoom = GlobeController::Instance()->ZoomLevelToMaxObjectSizeRatio * m_maxSize;
    GlobeState state = GlobeState::FromCarthesian(DefaultPosition);
    // Limits compare wrapped longitudes.
    state.SetLongitude(state.Longitude());
    // The larger axis decides. A share of 0.5 gives twice the level of a share of 1.
    state.SetZoomLevel(std::max(zoom.x, zoom.y) / countryRelativeScreenSize);
    return state;
}

} // namespace orbisk
