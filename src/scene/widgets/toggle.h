#pragma once

#include "scene/widgets/button.h"

namespace orbisk {

/// A button that is on or off: `Toggle` (a switch), `CheckBox` and `Chip` in QML.
///
/// Of the toggles that share a `group` other than 0, anywhere in the scene, at most one is on, and a click does not
/// switch that one off. `OnChanged` and `toggled` follow every change after creation, by the user or by code.
class Toggle : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(int group MEMBER m_group NOTIFY groupChanged)
    Q_PROPERTY(bool instant MEMBER m_instant NOTIFY instantChanged)

public:
    explicit Toggle(QQuickItem* parent = nullptr);

    Event<bool> OnChanged;

    bool Value() const { return m_value; }
    void SetValue(bool value);
    /// Shows a state at once, without animation and without telling this toggle's listeners.
    void SetInitialValue(bool value);

    int Group() const { return m_group; }
    void SetGroup(int group) { Assign(m_group, group, &Toggle::groupChanged); }
    /// Whether the look jumps to a new state.
    void SetInstant(bool instant) { Assign(m_instant, instant, &Toggle::instantChanged); }

Q_SIGNALS:
    void toggled();
    void valueChanged();
    void groupChanged();
    void instantChanged();

protected:
    void Activate() override;

private:
    bool Store(bool value);
    void YieldTo(const Toggle& chosen);

    int m_group = 0;
    bool m_value = false;
    bool m_instant = false;
};

} // namespace orbisk
