#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class FaderPanelUI;

/// Covers and uncovers the screen with the panel "FaderPanel", and starts with it covered.
/// Without that panel it does nothing. A time, in seconds, also holds for the later fades in that direction.
class Fader : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(Fader)

    Event<> OnFadeInStart;
    Event<> OnFadeInComplete;
    Event<> OnFadeOutStart;
    Event<> OnFadeOutComplete;

    void FadeIn(std::optional<float> time = {});
    void FadeOut(std::optional<float> time = {});

private:
    void OnCreate() override;
    void Start() override;

    Ref<FaderPanelUI> m_panel;
};

} // namespace orbisk
