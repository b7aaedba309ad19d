#pragma once

#include "ui/generic_panels/abstract_generic_panel_manager.h"

// The generic panels that change their looks at once.

namespace orbisk {

class CanvasGroup;
class Panel;

/// Sets the alpha of its own object, which is a `Panel`. An override of `OnCreate` calls the base.
class GenericPanelManagerWithoutAnimation : public AbstractGenericPanelManager {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
    Task ShowPanelImplementation() override { return SetAlpha(1); }
    Task HidePanelImplementation() override { return SetAlpha(0); }

private:
    Task SetAlpha(float alpha);

    Ref<Panel> m_panel;
};

/// The same, but it finds the panel on first use, and warns if its object is inactive.
class GenericUIPanelManager : public AbstractGenericPanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    const Ref<Panel>& CachedUiPanel();

protected:
    Task ShowPanelImplementation() override { return SetAlpha(1); }
    Task HidePanelImplementation() override { return SetAlpha(0); }

private:
    Task SetAlpha(float alpha);

    Ref<Panel> m_uiPanel;
};

/// Switches the first `CanvasGroup` on its object or within it.
class GenericKilnUIPanelManager : public AbstractGenericPanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    const Ref<CanvasGroup>& CachedCanvasGroup();

protected:
    Task ShowPanelImplementation() override { return SetShown(true); }
    Task HidePanelImplementation() override { return SetShown(false); }

private:
    Task SetShown(bool isShown);

    Ref<CanvasGroup> m_canvasGroup;
};

} // namespace orbisk
