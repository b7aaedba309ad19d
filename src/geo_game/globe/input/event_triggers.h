#pragma once

#include "geo_game/globe/input/input_frame.h"
#include "platform/runtime/event.h"

namespace orbisk {

class CountryClickable;

/// In the runtime scope, so that it outlasts a scene.
struct CountryClickSettings {
    /// Pixels that the pointer may move between the press and the release of a click on a country.
    float ClickTolerance = 20;
};

/// Tells a click on something in the world from a drag that began on it.
class Base3DEventTrigger {
public:
    virtual ~Base3DEventTrigger() = default;

    void OnPointerDown(glm::vec2 position, bool isOverWidget);
    /// The pointer went up on the object on which it went down.
    void OnPointerClick(glm::vec2 position, bool isOverWidget);

protected:
    virtual void OnClick() = 0;
    virtual float GetClickTolerance() const = 0;

private:
    glm::vec2 m_clickMousePosition{};
};

class CountryEventTrigger final : public Base3DEventTrigger {
public:
    explicit CountryEventTrigger(CountryClickable& clickable) : m_clickable(clickable) {}

private:
    void OnClick() override;
    float GetClickTolerance() const override;

    CountryClickable& m_clickable;
};

/// Whatever is no country: the sky, the sea and land that belongs to nobody.
class BackgroundEventTrigger final : public Base3DEventTrigger {
public:
    Event<> OnClicked;

private:
    void OnClick() override { OnClicked.Raise(); }
    float GetClickTolerance() const override { return 2; }
};

} // namespace orbisk
