#pragma once

#include "hub/accounts/sign_in/view_elements.h"

namespace orbisk {

class Label;

/// The module's one header: a title and a back button, which each screen takes over as it starts.
class HeaderView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    ButtonViewElement& BackButton() const { return *m_backButton; }
    void SetTitle(const std::string& text);
    void SetBackVisible(bool visible);
    /// Empties the title and shows the back button again.
    void ResetView() override;

private:
    AUTHORED_REF_AS(headerText, Label, m_headerText)
    AUTHORED_REF_AS(backButton, ButtonViewElement, m_backButton)
};

class HeaderController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const std::string& headerText, bool noWayBack);
    void DisableModule();
    HeaderView& View() const { return *m_headerView; }
    ButtonViewElement& BackButton() const { return m_headerView->BackButton(); }

private:
    AUTHORED_REF_AS(headerView, HeaderView, m_headerView)
};

/// A title, a message and one confirm button.
class ModalView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    ButtonViewElement& ConfirmButton() const { return *m_confirmButton; }
    void SetTexts(const std::string& title, const std::string& message, const std::string& button);
    /// Empties the title and the message; the button keeps its label.
    void Reset();

private:
    AUTHORED_REF_AS(titleText, Label, m_titleText)
    AUTHORED_REF_AS(messageText, Label, m_messageText)
    AUTHORED_REF_AS(confirmButton, ButtonViewElement, m_confirmButton)
};

/// The modal closes itself on confirm, ahead of the handlers that its caller attaches after `Initialize`.
class ModalController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const std::string& titleText, const std::string& messageText, const std::string& buttonText);
    void DisableModule();
    ModalView& View() const { return *m_modalView; }

private:
    void OnConfirmPressed() { DisableModule(); }

    AUTHORED_REF_AS(modalView, ModalView, m_modalView)
};

} // namespace orbisk
