#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// A panel with a visibility state, whose looks a derived class changes in a task.
///
/// A request never stops a running task: both run on, and the panel settles in the state that was requested last.
/// Its initial state must be authored: `startsShown: false`. An override of `OnEnable` calls the base.
class AbstractGenericPanelManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use GenericPanelManagerWithTweens or another variant")
    Q_PROPERTY(bool startsShown READ IsVisible WRITE SetStartsShown)

public:
    enum class VisibilityStates { NotConfigured = -1, Appearing, Shown, Disappearing, Hidden };

    /// The object is active only while the panel can be seen.
    AUTHORED(bool, ControlGameObjectState, true)
    VisibilityStates LastIntendentVisibilityState = VisibilityStates::NotConfigured;

    Event<VisibilityStates> OnPanelVisibilityStateChanged;
    /// When an appearing has finished, which is never within `ShowPanel` itself.
    Event<> OnPanelShown;
    Event<> OnPanelHide;

    /// While appearing or shown.
    virtual bool IsVisible() const;
    virtual VisibilityStates VisibilityState() const { return m_visibilityState; }
    virtual void SetVisibilityState(VisibilityStates state);

    Q_INVOKABLE void ShowPanel();
    Q_INVOKABLE void HidePanel();

protected:
    void OnEnable() override;
    virtual Task ShowPanelImplementation() = 0;
    virtual Task HidePanelImplementation() = 0;

private:
    void SetStartsShown(bool isShown);
    void ReportMissingState() const;
    Task RunToEnd(Task implementation);
    Task Appear();
    Task Disappear();

    VisibilityStates m_visibilityState = VisibilityStates::NotConfigured;
};

} // namespace orbisk
