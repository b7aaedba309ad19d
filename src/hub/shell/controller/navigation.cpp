/*
 * Passes the hub's calls about moving between pages, the top bar's buttons and the layout of the
 * panels on to the flow behind `m_navigation`. Button handlers, coroutines and questions about
 * what is open all reach the same flow, so they share its state. The hub adds no steps of its own,
 * and the order of calls is therefore the one its callers choose. `m_navigation` is used untested
 * and has to be set before the first call.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/navigation/navigation_flow.h"

// The hub's face of the navigation and layout flow, which lives in flows/navigation/.

namespace orbisk {

NavigationFlow* NavigationFlow::Current()
{
    // Null while there is no hub, so code that can run without one has to test the result.
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Navigation() : nullptr;
}

void BannerManager::HideAllPanels()
{
    m_navigation->HideAllPanels();
}

bool BannerManager::IsTopPanelOnly() const
{
    return m_navigation->IsTopPanelOnly();
}

void BannerManager::VistalClose()
{
    m_navigation->VistalClose();
}

Task BannerManager::VistalCloseCoroutine()
{
    // Not a coroutine itself: it has no `co_await` and returns the flow's `Task` at once, so the
    // hub adds no frame of delay.
    return m_navigation->VistalCloseCoroutine();
}

void BannerManager::OnProfileMissClickPressed()
{
    m_navigation->OnProfileMissClickPressed();
}

const TaskHandle& BannerManager::GetProcessingRoutine() const
{
    // The caller gets a `const` reference to a handle and not one of its own, so it should not
    // keep it longer than the flow lives.
    return m_navigation->ProcessingRoutine();
}

void BannerManager::OnBannerTopProfilePressed()
{
    m_navigation->OnBannerTopProfilePressed();
}

void BannerManager::OnBannerTopProfileNotLoggedInPressed()
{
    m_navigation->OnBannerTopProfileNotLoggedInPressed();
}

void BannerManager::OnBannerTopBackPressed()
{
    m_navigation->OnBannerTopBackPressed();
}

void BannerManager::OnBannerTopLoginPressed()
{
    m_navigation->OnBannerTopLoginPressed();
}

void BannerManager::OnBannerTopEscPressed()
{
    m_navigation->OnBannerTopEscPressed();
}

void BannerManager::ShowTopPanelWithProfile()
{
    m_navigation->ShowTopPanelWithProfile();
}

void BannerManager::ShowProfileButtonPressed()
{
    m_navigation->ShowProfileButtonPressed();
}

void BannerManager::ShowLogin()
{
    m_navigation->ShowLogin();
}

void BannerManager::OnOptionsPressed()
{
    m_navigation->OnOptionsPressed();
}

void BannerManager::ShowEscMenu()
{
    m_navigation->ShowEscMenu();
}

void BannerManager::CloseMainBackPanel()
{
    m_navigation->CloseMainBackPanel();
}

void BannerManager::SetTitle(const std::string& key)
{
    // The argument is a key and is passed on unchanged; the hub does not look it up.
    m_navigation->SetTitle(key);
}

void BannerManager::StopProcessingRoutine()
{
    m_navigation->StopProcessingRoutine();
}

void BannerManager::AnchorPanels()
{
    m_navigation->AnchorPanels();
}

void BannerManager::StretchContentPanels(float left)
{
    // `left` goes through unchanged, with no limit on its range, since values outside 0 to 1 are
    // meant to move panels off the screen.
    m_navigation->StretchContentPanels(left);
}

void BannerManager::PlaceReportCard()
{
    m_navigation->PlaceReportCard();
}

void BannerManager::CoverReportCardInPortrait()
{
    m_navigation->CoverReportCardInPortrait();
}

void BannerManager::OnCheckDeviceOrientation(ScreenOrientation orientation)
{
    // The orientation comes from the caller and is not compared with the device's here.
    m_navigation->OnCheckDeviceOrientation(orientation);
}

void BannerManager::UpdateGamesTableViewOrientation()
{
    m_navigation->UpdateGamesTableViewOrientation();
}

Task BannerManager::UpdateTableViewOrientationCoroutine()
{
    // Returns the flow's `Task` as it is, so it is up to the caller to await it or to start it and
    // hold its handle.
    return m_navigation->UpdateTableViewOrientationCoroutine();
}

void BannerManager::UpdateProfilePanelOrientation()
{
    m_navigation->UpdateProfilePanelOrientation();
}

void BannerManager::UpdateReportCardOrientation()
{
    m_navigation->UpdateReportCardOrientation();
}

void BannerManager::ConnectPanelsToReportCardPanel()
{
    m_navigation->ConnectPanelsToReportCardPanel();
}

bool BannerManager::IsVistalOpen() const
{
    return m_navigation->IsVistalOpen();
}

bool BannerManager::IsVistalOpenFromLogin() const
{
    return m_navigation->IsVistalOpenFromLogin();
}

void BannerManager::SetIsVistalOpenFromLogin(bool isOpen)
{
    // Sets just the flag for an opening from the login; `IsVistalOpen()` is a separate question to
    // the flow and is not touched by the hub here.
    m_navigation->SetIsVistalOpenFromLogin(isOpen);
}

} // namespace orbisk
