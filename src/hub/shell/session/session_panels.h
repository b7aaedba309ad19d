#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Label;

/// Covers the hub while a stored session is restored. A click on it offers to stop waiting.
class BlockerLoginPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT
    /// The school answered with an error, and the restore is about to go again.
    Q_PROPERTY(bool retrying READ IsRetrying NOTIFY retryingChanged)

public:
    Event<> OnMissClickPressed;

    Q_INVOKABLE void DoMissClickPressed() { OnMissClickPressed.Raise(); }

    bool IsRetrying() const { return m_isRetrying; }
    void SetRetrying(bool retrying)
    {
        if (std::exchange(m_isRetrying, retrying) != retrying)
            Q_EMIT retryingChanged();
    }

Q_SIGNALS:
    void retryingChanged();

private:
    bool m_isRetrying = false;
};

/// Says that the restore was given up. A click anywhere closes it.
class TimeOutRestoreSessionPanelUI : public BlockerLoginPanelUI {
    Q_OBJECT
    QML_ELEMENT
};

/// A message of the school server, with one button.
class SchoolMessagePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonYesPressed;

    const std::string& MessageText() const { return m_message_text; }
    void SetMessageText(std::string text);

    Q_INVOKABLE void DoButtonYesPressed() { OnButtonYesPressed.Raise(); }

private:
    AUTHORED_REF(Label, m_message_label)
    std::string m_message_text;
};

/// The pupil has no duty in the school that the server serves.
class WrongSchoolMessagePanelUI : public SchoolMessagePanelUI {
    Q_OBJECT
    QML_ELEMENT
};

/// The pupil's school has no currency.
class DemoSchoolMessagePanelUI : public SchoolMessagePanelUI {
    Q_OBJECT
    QML_ELEMENT
};

/// Says that a session has run out. Nothing in the hub opens it.
class SessionIsNotAlivePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DoButtonClosePressed() { Hide(); }
};

/// Takes every press while the sign-in module is open.
class GlobalBlockerPanelUI : public BlockerLoginPanelUI {
    Q_OBJECT
    QML_ELEMENT
};

/// Says that another device has taken over the account.
class SqueezeOutAttentionPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonOkPressed;

    Q_INVOKABLE void DoButtonOkPressed() { OnButtonOkPressed.Raise(); }
};

} // namespace orbisk
