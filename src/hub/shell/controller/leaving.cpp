/*
 * Passes the hub's calls about quitting, opening links, starting another app and losing focus on
 * to the flow behind `m_leaving`. The answers to its yes/no questions come back the same way, so
 * the flow sees both the question and the reply. The two Esc menu handlers are the exception: they
 * call the hub's own methods. `m_leaving` is used untested and has to be set before the first
 * call.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/leaving/leaving_flow.h"

// The hub's face of the leaving flow, which lives in flows/leaving/.

namespace orbisk {

LeavingFlow* LeavingFlow::Current()
{
    // Null while there is no hub, which callers have to allow for, for instance while the
    // application starts or ends.
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Leaving() : nullptr;
}

void BannerManager::Quit()
{
    m_leaving->Quit();
}

void BannerManager::OpenURLWithWarningMessage(std::string url)
{
    // The text is taken by value and moved on, so a caller that passes a temporary pays for no
    // copy.
    m_leaving->OpenURLWithWarningMessage(std::move(url));
}

void BannerManager::RunWithWarningMessage(GamePtr entry)
{
    // The entry's pointer is handed over by move, so the hub keeps no share in it.
    m_leaving->RunWithWarningMessage(std::move(entry));
}

void BannerManager::TellLinkNotOpened()
{
    m_leaving->TellLinkNotOpened();
}

bool BannerManager::CanStartAnotherApp() const
{
    return m_leaving->CanStartAnotherApp();
}

void BannerManager::StartAnotherApp()
{
    m_leaving->StartAnotherApp();
}

bool BannerManager::CanLostFocus() const
{
    return m_leaving->CanLostFocus();
}

void BannerManager::StartLostFocus()
{
    m_leaving->StartLostFocus();
}

void BannerManager::OnApplicationFocus(bool hasFocus)
{
    // Both gaining and losing focus arrive here; the flow tells them apart by `hasFocus`.
    m_leaving->OnApplicationFocus(hasFocus);
}

void BannerManager::OnQuitYesPressed()
{
    m_leaving->OnQuitYesPressed();
}

void BannerManager::OnQuitNoPressed()
{
    m_leaving->OnQuitNoPressed();
}

void BannerManager::YesNoQuitComplete()
{
    m_leaving->YesNoQuitComplete();
}

void BannerManager::OnOpenURLYesPressed()
{
    m_leaving->OnOpenURLYesPressed();
}

void BannerManager::OnOpenURLNoPressed()
{
    m_leaving->OnOpenURLNoPressed();
}

void BannerManager::OnZentorLessonYesPressed()
{
    m_leaving->OnZentorLessonYesPressed();
}

void BannerManager::OnZentorLessonNoPressed()
{
    m_leaving->OnZentorLessonNoPressed();
}

void BannerManager::YesNoZentorLessonComplete()
{
    m_leaving->YesNoZentorLessonComplete();
}

void BannerManager::AttentionZentorLessonRun(std::string lessonContainerName)
{
    m_leaving->AttentionZentorLessonRun(std::move(lessonContainerName));
}

void BannerManager::CheckZentorStatus()
{
    m_leaving->CheckZentorStatus();
}

const std::string& BannerManager::ZentorLessonUUID() const
{
    // The caller gets a reference and not a copy of its own, so it should copy the text if it has
    // to outlive a later change.
    return m_leaving->ZentorLessonUUID();
}

const std::string& BannerManager::ZentorLessonContainerName() const
{
    return m_leaving->ZentorLessonContainerName();
}

void BannerManager::SetZentorLessonContainerName(std::string name)
{
    m_leaving->SetZentorLessonContainerName(std::move(name));
}

void BannerManager::ShowSqueezeOutAttention()
{
    m_leaving->ShowSqueezeOutAttention();
}

void BannerManager::SqueezeOutOkPressed()
{
    m_leaving->SqueezeOutOkPressed();
}

void BannerManager::YesNoOpenURLComplete()
{
    m_leaving->YesNoOpenURLComplete();
}

void BannerManager::OnEscMenuOptionsPressed()
{
    // Goes to the hub's own handler for the options, so the Esc menu and the other ways to them
    // behave alike.
    OnOptionsPressed();
}

void BannerManager::OnEscMenuExitPressed()
{
    // Takes the same path as a direct call of `Quit()`, so whatever the leaving flow does on
    // quitting applies to the menu too.
    Quit();
}

} // namespace orbisk
