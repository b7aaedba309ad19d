/*
 * Builds a country, a clickable and a trigger for each record of the world data, and routes
 * presses and releases to the trigger under the pointer. One index ties them together: a record's
 * place in the world data is also its place among the clickables, the triggers and the database,
 * so a result of the picker serves for any of them. A click needs a press and then a release on
 * the same trigger, which in its turn judges the distance between them.
 */
#include "geo_game/globe/globe_model.h"

#include "geo_game/globe/world/country_marker.h"

#include <algorithm>
#include <glm/common.hpp>

namespace orbisk {
namespace {

/// No country counts as smaller than this many world units, so that a flight to it still shows where it lies.
constexpr float SMALLEST_COUNTRY = 1;

} // namespace

// Members are initialised in the order of their declaration, and CreateCountries reads the world
// and fills the deques, so these must stay declared above the database.
GlobeModel::GlobeModel(WorldData world, GlobeInputMethod inputMethod)
    : m_world(std::move(world)), m_database(CreateCountries()), m_controller(inputMethod)
{}

CountryList GlobeModel::CreateCountries()
{
    CountryList list;
    for (const CountryRecord& record : m_world.countries) {
        // Only the countries made so far are searched, so a parent must come before its dependants
        // in the world data, or the link stays null.
        const auto parent = std::ranges::find(m_countries, record.parentCode, &Country::TwoSymbolCode);
        // A deque that grows at its end leaves its elements in place, so the addresses handed out
        // in this loop stay valid.
        Country& country =
            m_countries.emplace_back(record.name, record.continent, WorldData::FlagPath(record.code), record.code,
                                     record.threeLetterCode, parent == m_countries.end() ? nullptr : &*parent,
                                     Country::Facts{record.population, record.area, record.languageKeys});

        CountryClickable& clickable =
            m_clickables.emplace_back(record.name, &country, record.mainland.center * GLOBE_RADIUS,
                                      glm::max(record.mainland.size * GLOBE_RADIUS, SMALLEST_COUNTRY));
        clickable.Color.InactiveColor = record.color;
        m_triggers.emplace_back(clickable);
        list.push_back(&clickable);
    }
    return list;
}

void GlobeModel::Update(const InputFrame& frame)
{
    m_controller.Update(frame);
    for (CountryClickable& clickable : m_clickables)
        clickable.AnswerHighlighter.Update(frame.FrameTime);
}

void GlobeModel::PressPointer(glm::vec2 position, bool isOverWidget)
{
    m_pressed = &TriggerAt(position);
    m_pressed->OnPointerDown(position, isOverWidget);
}

void GlobeModel::ReleasePointer(glm::vec2 position, bool isOverWidget)
{
    Base3DEventTrigger& trigger = TriggerAt(position);
    // The press is forgotten wherever the release lands, so it gives one click at most. A press on
    // one country and a release on another gives none, nor does a release after CancelPointer.
    if (std::exchange(m_pressed, nullptr) == &trigger)
        trigger.OnPointerClick(position, isOverWidget);
}

Base3DEventTrigger& GlobeModel::TriggerAt(glm::vec2 screenPoint)
{
    if (const auto index = m_picker.Pick(m_controller.Projection(), screenPoint))
        return m_triggers[*index];
    return m_background;
}

CountryClickable* GlobeModel::CountryAt(glm::vec2 screenPoint) const
{
    const auto index = m_picker.Pick(m_controller.Projection(), screenPoint);
    return index ? m_database.Countries[*index] : nullptr;
}

std::optional<glm::vec2> GlobeModel::ScreenPointOf(const CountryClickable& clickable) const
{
    return ScreenPointOf(clickable, m_controller.Projection());
}

std::optional<glm::vec2> GlobeModel::ScreenPointOf(const CountryClickable& clickable,
                                                   const GlobeProjection& projection) const
{
    const auto index = std::ranges::find(m_database.Countries, &clickable) - m_database.Countries.begin();
    const auto markers = CountryMarker::AllPressable(m_world, projection);
    const auto marker = std::ranges::find(markers, static_cast<std::size_t>(index), &CountryMarker::country);
    const auto point = marker != markers.end() ? std::optional(marker->position)
                                               : projection.ToScreen(m_world.countries.at(index).mainland.innerPlace);
    // Clamping changes only a point outside the screen: an x of -5 becomes 0 and no longer
    // matches, while a point right on the edge still counts.
    const bool isOnScreen = point && glm::clamp(*point, glm::vec2(), projection.Camera.ScreenSize) == *point;
    return isOnScreen ? point : std::nullopt;
}

} // namespace orbisk
