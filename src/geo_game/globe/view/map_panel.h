#pragma once

#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk {

class CountryClickable;

/// The panel of the countries. It has no looks: showing it turns their clicks on, and hiding it turns them off and
/// brings back the menu colours. Globe.qml holds it, hidden.
class MapPanel : public AbstractGenericPanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(MapPanel)

    /// Pixels that the pointer may move during a click on a country. It outlasts the scene.
    static float ClickTolerance();
    static void SetClickTolerance(float pixels);

    /// For the game. A click on the background comes whether or not the panel is shown.
    Event<CountryClickable&> OnCountryClicked;
    Event<> OnBackgroundClicked;

    void SetCountriesClickEnabled(bool isActive);
    void OnClickableWasClicked(CountryClickable& clickable);

private:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;
};

} // namespace orbisk
