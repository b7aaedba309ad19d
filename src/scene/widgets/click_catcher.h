#pragma once

#include "scene/widgets/widget.h"

namespace orbisk {

/// An unseen area that keeps the pointer from what lies behind it, and reports the clicks that it takes.
class ClickCatcher : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ClickCatcher(QQuickItem* parent = nullptr) : Widget(parent) { SetHitArea(true); }

    Event<> OnClicked;

    void OnClick() override
    {
        Notify(OnClicked);
        Q_EMIT clicked();
    }

Q_SIGNALS:
    void clicked();
};

} // namespace orbisk
