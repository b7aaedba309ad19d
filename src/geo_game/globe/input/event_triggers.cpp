/*
 * Stores where a press began and lets the release count as a click if it is near enough, then
 * passes a country's click on to its clickable.
 */
#include "geo_game/globe/input/event_triggers.h"

#include "geo_game/globe/countries/country_clickable.h"
#include "platform/runtime/runtime.h"

#include <glm/geometric.hpp>

namespace orbisk {

void Base3DEventTrigger::OnPointerDown(glm::vec2 position, bool isOverWidget)
{
    if (!isOverWidget)
        m_clickMousePosition = position;
}

void Base3DEventTrigger::OnPointerClick(glm::vec2 position, bool isOverWidget)
{
    // The limit itself still counts: with a tolerance of 20, a move by (12, 16) is a click.
    if (!isOverWidget && glm::distance(position, m_clickMousePosition) <= GetClickTolerance())
        OnClick();
}

void CountryEventTrigger::OnClick()
{
    m_clickable.OnClick();
}

float CountryEventTrigger::GetClickTolerance() const
{
    return Runtime::Get<CountryClickSettings>().ClickTolerance;
}

} // namespace orbisk
