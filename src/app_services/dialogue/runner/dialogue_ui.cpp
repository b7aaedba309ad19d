/*
 * Turns a conversation's lines and replies into visible scene objects, by switching them on and
 * off and filling their labels. Showing a line hides the replies, while offering replies leaves
 * the lines as they are and repeats the subtitle's text as a reminder. A click travels the other
 * way, from the button that holds a reply to the dialogue manager, by index. An authored part that
 * is not set is passed over.
 */
#include "app_services/dialogue/runner/dialogue_ui.h"

#include "app_services/dialogue/runner/dialogue_manager.h"
#include "scene/widgets/label.h"

namespace orbisk {

void DialogueResponseButton::SetResponse(const DialogueResponse* response)
{
    // The button keeps its own copy, so the caller's list may go once the menu is shown. Null
    // clears the reply, after which OnClick does nothing, but leaves the label's text.
    m_response = response ? std::optional(*response) : std::nullopt;
    if (label && response)
        label->SetText(response->localizedMenuText);
}

void DialogueResponseButton::OnClick()
{
    if (IsButtonEnabled())
        if (DialogueManager* manager = DialogueManager::Instance())
            manager->ChooseResponse(index);
}

void DialogueUI::Open()
{
    Root().SetActive(true);
}

void DialogueUI::Close()
{
    HideResponses();
    for (SceneObject* line : {npcLine.get(), playerLine.get()}) {
        if (line)
            line->SetActive(false);
    }
    SetContinueButtonShown(false);
    if (deactivateRootWhenHidden)
        Root().SetActive(false);
}

void DialogueUI::ShowLineOn(SceneObject* line, Label* text, const Subtitle& subtitle)
{
    if (text)
        text->SetText(subtitle.text);
    if (line) {
        // A new line starts its controls afresh.
        line->SetActive(false);
        line->SetActive(true);
    }
}

void DialogueUI::ShowSubtitle(const Subtitle& subtitle)
{
    HideResponses();
    if (subtitle.isPlayer) {
        if (npcLine)
            npcLine->SetActive(false);
        ShowLineOn(playerLine, playerText, subtitle);
    } else {
        if (playerLine)
            playerLine->SetActive(false);
        if (npcName)
            npcName->SetTextKey("DialogueSpeaker_" + subtitle.speaker);
        ShowLineOn(npcLine, npcText, subtitle);
    }
}

void DialogueUI::HideSubtitle(const Subtitle& subtitle)
{
    SceneObject* line = subtitle.isPlayer ? playerLine.get() : npcLine.get();
    if (line)
        line->SetActive(false);
}

void DialogueUI::ShowResponses(const Subtitle& subtitle, const std::vector<DialogueResponse>& responses,
                               float /*timeout*/)
{
    if (reminderText)
        reminderText->SetText(subtitle.text);
    if (reminderLine)
        reminderLine->SetActive(!subtitle.text.empty());
    if (responseMenu)
        responseMenu->SetActive(true);
    // With two replies and four buttons, buttons 0 and 1 get a reply each, while 2 and 3 are
    // cleared and hidden. Replies beyond the last button are not shown.
    for (std::size_t i = 0; i < responseButtons.size(); ++i) {
        DialogueResponseButton* button = responseButtons[i];
        if (!button)
            continue;
        const bool isOffered = i < responses.size();
        button->index = static_cast<int>(i);
        button->SetResponse(isOffered ? &responses[i] : nullptr);
        button->Object().SetActive(isOffered);
    }
}

void DialogueUI::HideResponses()
{
    for (DialogueResponseButton* button : responseButtons) {
        if (button)
            button->Object().SetActive(false);
    }
    if (reminderLine)
        reminderLine->SetActive(false);
    if (responseMenu)
        responseMenu->SetActive(false);
}

void DialogueUI::SetContinueButtonShown(bool shown)
{
    if (continueButton)
        continueButton->SetActive(shown);
}

} // namespace orbisk
