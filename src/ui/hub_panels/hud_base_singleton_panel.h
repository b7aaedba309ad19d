#pragma once

#include "scene/layout/panel.h"
#include "scene/objects/component.h"
#include "ui/hub_panels/common_hud_panel.h"

namespace orbisk {

/// A panel that exists once, outside the panel manager, and shows and hides at once. A second one throws as it is made.
class HUDBaseSingletonPanel : public Component, public ICommonHUDPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(HUDBaseSingletonPanel)

    void StartInit() override {}
    bool IsVisible() const override { return m_is_visible; }
    Q_INVOKABLE void Show() override { SetShown(true); }
    Q_INVOKABLE void Hide() override { SetShown(false); }
    void Show(float /*time*/) override { SetShown(true); }
    void Hide(float /*time*/) override { SetShown(false); }
    void SetDepth(int depth);

protected:
    void OnCreate() override;

private:
    void SetShown(bool isShown);

    AUTHORED(bool, m_is_visible)
    AUTHORED(int, m_depth)
    AUTHORED_REF(Panel, m_panel)
};

} // namespace orbisk
