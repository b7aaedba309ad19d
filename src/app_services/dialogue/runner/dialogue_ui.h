#pragma once

#include "app_services/dialogue/runner/conversation_state.h"
#include "scene/objects/component.h"

#include <QColor>

namespace orbisk {

class Label;

/// One reply button of the dialogue screen, on a `Button`: its click chooses reply `index`.
class DialogueResponseButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, label)
    AUTHORED(int, index)
    /// The colour that the wheel gives the reply.
    AUTHORED(QColor, defaultColor, QColor(255, 153, 0, 0))

    const DialogueResponse* Response() const { return m_response ? &*m_response : nullptr; }
    void SetResponse(const DialogueResponse* response);
    bool IsButtonEnabled() const { return m_response && m_response->enabled; }
    Q_INVOKABLE void OnClick();

private:
    std::optional<DialogueResponse> m_response;
};

/// The dialogue screen: the NPC's line, the player's line, the menu of replies with the reminder of the last line, and
/// the continue button. Derive from it for other ways of showing lines.
class DialogueUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// By default, the object that it is on.
    AUTHORED_REF(SceneObject, uiRoot)
    AUTHORED(bool, deactivateRootWhenHidden, true)
    AUTHORED_REF(SceneObject, npcLine)
    AUTHORED_REF(Label, npcText)
    AUTHORED_REF(Label, npcName)
    AUTHORED_REF(SceneObject, playerLine)
    AUTHORED_REF(Label, playerText)
    AUTHORED_REF(SceneObject, responseMenu)
    AUTHORED_REF(SceneObject, reminderLine)
    AUTHORED_REF(Label, reminderText)
    AUTHORED_REF(SceneObject, continueButton)
    AUTHORED_REFS(DialogueResponseButton, responseButtons)

    virtual void Open();
    virtual void Close();
    virtual void ShowSubtitle(const Subtitle& subtitle);
    virtual void HideSubtitle(const Subtitle& subtitle);
    /// Button i is active exactly when reply i is offered.
    virtual void ShowResponses(const Subtitle& subtitle, const std::vector<DialogueResponse>& responses, float timeout);
    virtual void HideResponses();
    void SetContinueButtonShown(bool shown);

protected:
    SceneObject& Root() const { return uiRoot ? *uiRoot : Object(); }
    static void ShowLineOn(SceneObject* line, Label* text, const Subtitle& subtitle);
};

} // namespace orbisk
