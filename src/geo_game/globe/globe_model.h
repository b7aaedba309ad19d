#pragma once

#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/countries/map_color_scheme.h"
#include "geo_game/globe/input/event_triggers.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/world/country_picker.h"

#include <deque>

namespace orbisk {

/// The whole globe without its picture: the countries, their colours, the view and the road of a click.
/// Making one publishes its database, colour scheme and controller. Main thread only.
class GlobeModel : public Published<GlobeModel> {
public:
    explicit GlobeModel(WorldData world, GlobeInputMethod inputMethod = GlobeInputMethod::Mouse);

    const WorldData& World() const { return m_world; }
    /// Its countries are in the order of `World().countries`.
    const CountryDatabase& Database() const { return m_database; }
    MapColorScheme& Colors() { return m_colors; }
    const MapColorScheme& Colors() const { return m_colors; }
    GlobeController& Controller() { return m_controller; }
    const GlobeController& Controller() const { return m_controller; }
    BackgroundEventTrigger& Background() { return m_background; }

    /// Moves the globe and the highlights on by one frame.
    void Update(const InputFrame& frame);

    void PressPointer(glm::vec2 position, bool isOverWidget);
    void ReleasePointer(glm::vec2 position, bool isOverWidget);
    /// The press under way will be no click.
    void CancelPointer() { m_pressed = nullptr; }

    /// Null where a click would go to the background.
    CountryClickable* CountryAt(glm::vec2 screenPoint) const;
    /// Where a pupil presses the country: its marker, or a point well inside its mainland; nothing while that is on the
    /// far side or off the screen.
    std::optional<glm::vec2> ScreenPointOf(const CountryClickable& clickable) const;
    /// The same, were the globe standing as `projection` has it.
    std::optional<glm::vec2> ScreenPointOf(const CountryClickable& clickable, const GlobeProjection& projection) const;

private:
    CountryList CreateCountries();
    Base3DEventTrigger& TriggerAt(glm::vec2 screenPoint);

    WorldData m_world;
    CountryPicker m_picker{m_world};
    std::deque<Country> m_countries;
    std::deque<CountryClickable> m_clickables;
    std::deque<CountryEventTrigger> m_triggers;
    CountryDatabase m_database;
    MapColorScheme m_colors;
    GlobeController m_controller;
    BackgroundEventTrigger m_background;
    Base3DEventTrigger* m_pressed = nullptr;
};

} // namespace orbisk
