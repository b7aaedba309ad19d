#pragma once

#include "geo_game/panels/flow_panel.h"

namespace orbisk {

class CountryClickable;

/// The panel of the countries. It has no looks: showing it turns their clicks on, and hiding it turns them off and
/// brings back the menu colours. A click on a country that it lets through, and every click on the background, go to
/// the running game. Globe.qml holds it, hidden.
class MapPanel : public AbstractGenericPanelManager, public FlowPanel<MapPanel, IMapPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(MapPanel)

    /// Pixels that the pointer may move during a click on a country. It outlasts the scene.
    static float ClickTolerance();
    static void SetClickTolerance(float pixels);

    void SetCountriesClickEnabled(bool isActive) override;
    void OnClickableWasClicked(CountryClickable& clickable);

private:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;
};

} // namespace orbisk
