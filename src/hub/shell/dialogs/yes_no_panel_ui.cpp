#include "hub/shell/dialogs/yes_no_panel_ui.h"

#include "scene/widgets/label.h"

namespace orbisk {

void YesNoPanelUI::Ask(const std::string& question, Callback<> onYes, Callback<> onNo)
{
    m_question = {std::move(onYes), std::move(onNo)};
    SetMessageText(question);
    Show();
}

void YesNoPanelUI::Withdraw(const Callback<>& onYes)
{
    if (!m_question || m_question->onYes != onYes)
        return;
    m_question.reset();
    Hide();
}

void YesNoPanelUI::SetMessageText(const std::string& text)
{
    m_messageText = text;
    m_message_label->SetText(text);
}

void YesNoPanelUI::DoButtonYesPressed()
{
    Answer(&Question::onYes);
    OnButtonYesPressed.Raise();
}

void YesNoPanelUI::DoButtonNoPressed()
{
    Answer(&Question::onNo);
    OnButtonNoPressed.Raise();
}

void YesNoPanelUI::Answer(Callback<> Question::*handler)
{
    // Taken first: the handler may ask the next question, and a second click during the fade must find none.
    if (const auto question = std::exchange(m_question, std::nullopt)) {
        Hide();
        ((*question).*handler)();
    }
}

} // namespace orbisk
