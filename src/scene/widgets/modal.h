#pragma once

#include "scene/layout/panel.h"
#include "scene/widgets/button.h"
#include "scene/widgets/click_catcher.h"

namespace orbisk {

/// A click catcher that also holds the keyboard while it shows: Tab stays among its controls, Return clicks
/// `defaultButton`, and Escape clicks `cancelButton` and emits `escaped`. A hidden or disabled button is left alone.
class Modal : public ClickCatcher {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Modal(QQuickItem* parent = nullptr);

    AUTHORED_REF(Button, defaultButton)
    AUTHORED_REF(Button, cancelButton)

Q_SIGNALS:
    void escaped();

protected:
    void Start() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeKeyboard();
    void ReturnKeyboard();
    void FollowPanelInput();

    QPointer<Panel> m_panel;

    QPointer<QQuickItem> m_focusedBefore;
};

} // namespace orbisk
