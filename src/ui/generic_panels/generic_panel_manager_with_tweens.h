#pragma once

#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk {

class TweenPlayer;

/// A generic panel that is animated by the `TweenPlayer` on its own object. It waits for the tweens of that object
/// alone.
///
///     Task MapPanel::ShowPanelImplementation()
///     {
///         Refresh();
///         co_await GenericPanelManagerWithTweens::ShowPanelImplementation();
///     }
class GenericPanelManagerWithTweens : public AbstractGenericPanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Puts the tweens where `state` has them, or sets them going. Throws `OutOfRangeError` for an unknown state.
    void UpdateTweenState(VisibilityStates state);

protected:
    void OnEnable() override;
    Task ShowPanelImplementation() override { return PlayToward(VisibilityStates::Appearing); }
    Task HidePanelImplementation() override { return PlayToward(VisibilityStates::Disappearing); }

    /// Null, and an error in the log, without one.
    TweenPlayer* GetTweensController() const;

private:
    Task PlayToward(VisibilityStates transition);

    bool m_hasBeenEnabled = false;
};

} // namespace orbisk
