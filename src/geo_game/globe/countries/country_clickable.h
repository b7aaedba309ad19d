#pragma once

#include "geo_game/globe/countries/answer_highlight.h"
#include "geo_game/globe/countries/country.h"
#include "geo_game/globe/countries/country_color.h"
#include "geo_game/globe/motion/globe_state.h"
#include "platform/runtime/callback.h"

#include <glm/vec2.hpp>
#include <vector>

namespace orbisk {

/// One country or territory on the globe. It lives as long as the scene, and is referred to by plain pointer.
class CountryClickable {
public:
    /// `position` and `maxSize` are the middle and the extent of its mainland, in world units.
    CountryClickable(std::string name, orbisk::Country* country, glm::vec3 position, glm::vec2 maxSize);
    CountryClickable(const CountryClickable&) = delete;
    CountryClickable& operator=(const CountryClickable&) = delete;

    orbisk::Country* Country;
    /// Whether it takes clicks.
    bool IsActive = true;
    const glm::vec3 DefaultPosition;

    CountryObject Object;
    CountryColor Color{Object};
    CountryOutline Outline{Object};
    AnswerHighlight AnswerHighlighter{Object, Outline};

    /// The panel that gets its clicks.
    Callback<CountryClickable&> Manager;

    void OnClick();
    void SetClickEnabled(bool active) { IsActive = active; }

    /// Whether `clickable` is this country or one of its colonies.
    bool EqualsToCountryOrItsParent(const CountryClickable& clickable) const;

    /// The view in which the country is in the middle and takes that share of the screen. It heeds no limit.
    GlobeState ZoomedOnCountryState(float countryRelativeScreenSize) const;

private:
    glm::vec2 m_maxSize;
};

using CountryList = std::vector<CountryClickable*>;

} // namespace orbisk
