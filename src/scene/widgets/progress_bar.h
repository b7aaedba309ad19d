#pragma once

#include "scene/widgets/widget.h"

namespace orbisk {

/// A share from 0 to 1; other values are clamped. The widget's colour is that of the filled part.
class ProgressBar : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressBarBase)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    using Widget::Widget;

    /// After every change, by the user or by code.
    Event<float> OnChanged;

    float Value() const { return m_value; }
    void SetValue(float value);

Q_SIGNALS:
    void valueChanged();

private:
    float m_value = 0;
};

} // namespace orbisk
