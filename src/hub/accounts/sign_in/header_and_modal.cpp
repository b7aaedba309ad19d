#include "hub/accounts/sign_in/header_and_modal.h"

#include "scene/widgets/button.h"

namespace orbisk {

void HeaderView::SetTitle(const std::string& text)
{
    if (m_headerText)
        m_headerText->SetText(text);
}

void HeaderView::SetBackVisible(bool visible)
{
    if (m_backButton)
        m_backButton->SetShown(visible);
}

void HeaderView::ResetView()
{
    SetTitle({});
    SetBackVisible(true);
}

void HeaderController::Initialize(const std::string& headerText, bool noWayBack)
{
    m_headerView->SetTitle(headerText);
    m_headerView->SetBackVisible(!noWayBack);
}

void HeaderController::DisableModule()
{
    m_headerView->ResetView();
    m_headerView->Disable();
}

void ModalView::SetTexts(const std::string& title, const std::string& message, const std::string& button)
{
    m_titleText->SetText(title);
    m_messageText->SetText(message);
    if (auto* widget = dynamic_cast<Button*>(&m_confirmButton->Object()))
        widget->SetText(button);
}

void ModalView::Reset()
{
    m_titleText->SetText({});
    m_messageText->SetText({});
}

void ModalController::Initialize(const std::string& titleText, const std::string& messageText,
                                 const std::string& buttonText)
{
    m_modalView->ConfirmButton().Pressed.Add(this, &ModalController::OnConfirmPressed);
    m_modalView->SetTexts(titleText, messageText, buttonText);
    m_modalView->Enable();
}

void ModalController::DisableModule()
{
    m_modalView->Reset();
    m_modalView->ConfirmButton().Pressed.Remove(this, &ModalController::OnConfirmPressed);
    m_modalView->Disable();
}

} // namespace orbisk
