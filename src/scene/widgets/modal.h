#pragma once

#include "platform/runtime/clock.h"
#include "scene/layout/panel.h"
#include "scene/widgets/button.h"
#include "scene/widgets/click_catcher.h"

namespace orbisk {

/// A click catcher that also holds the keyboard while it shows: Tab stays among its controls, Return clicks
/// `defaultButton`, and Escape clicks `cancelButton` and emits `escaped`. A hidden or disabled button is left alone.
/// When it goes, the keyboard goes back to what had it before; if that has gone too, or another dialog in view lies in
/// front of it, the front dialog still in view has the keyboard instead.
///
/// The pointer router asks it when it came into view: the second tap of a quick pair is meant for the dialog that the
/// first one pressed, so it does not reach another that came up in between, such as the answer to a question.
class Modal : public ClickCatcher {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Modal(QQuickItem* parent = nullptr);
    ~Modal() override;

    AUTHORED_REF(Button, defaultButton)
    AUTHORED_REF(Button, cancelButton)

    /// Whether it is in view and came into view at `moment` or later, on the scene's clock.
    bool CameUpSince(Seconds moment) const { return isVisible() && m_cameUpAt >= moment; }

Q_SIGNALS:
    void escaped();

protected:
    void Start() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeKeyboard();
    void ReturnKeyboard();
    void Seize();
    bool HoldsInput() const;
    Modal* FrontOfOthers() const;
    void FollowPanelInput();

    QPointer<Panel> m_panel;

    QPointer<QQuickItem> m_focusedBefore;
    Seconds m_cameUpAt{};
};

} // namespace orbisk
