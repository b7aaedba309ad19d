#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Label;

/// The one question panel that all flows share.
///
///     hub.Panels().yes_no_panel_ui->Ask(Localize("attantion_window_msg_quit"), {this, &Flow::OnYes},
///                                       {this, &Flow::OnNo});
class YesNoPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// At every press, whatever the question.
    Event<> OnButtonYesPressed;
    Event<> OnButtonNoPressed;

    /// Shows the question. An answer hides the panel and then runs its handler, which may be empty.
    /// It replaces a question that is still open, whose handlers then never run.
    void Ask(const std::string& question, Callback<> onYes, Callback<> onNo = {});
    /// Closes the question that was asked with `onYes`, unanswered. Any other question stays.
    void Withdraw(const Callback<>& onYes);

    const std::string& MessageText() const { return m_messageText; }
    void SetMessageText(const std::string& text);

    Q_INVOKABLE void DoButtonYesPressed();
    Q_INVOKABLE void DoButtonNoPressed();

private:
    struct Question {
        Callback<> onYes;
        Callback<> onNo;
    };

    void Answer(Callback<> Question::*handler);

    AUTHORED_REF(Label, m_message_label)
    std::string m_messageText;
    std::optional<Question> m_question;
};

} // namespace orbisk
