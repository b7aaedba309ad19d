/*
 * Passes the hub's calls about maintenance, lost connections and waiting times on to the flow
 * behind `m_maintenance`. Requests to act, events from the server and questions about the current
 * state all end in that one object, so they work on the same state. Nothing is kept or checked
 * here, which means that `m_maintenance` has to be set before the first call.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/maintenance/maintenance_flow.h"

// The hub's face of the maintenance flow, which lives in flows/maintenance/.

namespace orbisk {

MaintenanceFlow* MaintenanceFlow::Current()
{
    // Asks for the hub on each call and does not remember the flow, so the result is null whenever
    // there is no hub.
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Maintenance() : nullptr;
}

bool BannerManager::IsMaintenanceNow() const
{
    // Answers from the flow at the time of the call; the hub holds no copy that could fall behind.
    return m_maintenance->IsMaintenanceNow();
}

void BannerManager::CheckMaintenanceInfo()
{
    m_maintenance->CheckMaintenanceInfo();
}

void BannerManager::DoChangeServer(const qel3::ServerInfo& newServer)
{
    // Passed by reference all the way, so `newServer` has to stay alive at least until the call
    // returns.
    m_maintenance->DoChangeServer(newServer);
}

void BannerManager::ConnectServerWaitingOn()
{
    m_maintenance->ConnectServerWaitingOn();
}

void BannerManager::ConnectServerWaitingOff()
{
    m_maintenance->ConnectServerWaitingOff();
}

void BannerManager::OnAbortConnectServer()
{
    m_maintenance->OnAbortConnectServer();
}

void BannerManager::OnServerLostConnection(const HttpRequestPtr& request)
{
    // The request's pointer is lent by reference; the hub takes no share of its own in it.
    m_maintenance->OnServerLostConnection(request);
}

void BannerManager::OnServerFindConnection()
{
    m_maintenance->OnServerFindConnection();
}

void BannerManager::ShowServerConectionProblem()
{
    m_maintenance->ShowServerConectionProblem();
}

void BannerManager::DoOnRegistrationLog(int seconds)
{
    m_maintenance->DoOnRegistrationLog(seconds);
}

void BannerManager::StartWaitWindowForTime(int waitTime)
{
    m_maintenance->StartWaitWindowForTime(waitTime);
}

void BannerManager::StartWaitingAfterSchoolSelected(int waitTime)
{
    m_maintenance->StartWaitingAfterSchoolSelected(waitTime);
}

void BannerManager::StopWaitWindowRoutine()
{
    m_maintenance->StopWaitWindowRoutine();
}

bool BannerManager::CheckIfWaitingForTime()
{
    // Unlike the two getters of the waiting times below, this question is not `const`, so it
    // cannot be asked through a `const` hub.
    return m_maintenance->CheckIfWaitingForTime();
}

bool BannerManager::CheckIfWaitingAfterSelectSchool()
{
    return m_maintenance->CheckIfWaitingAfterSelectSchool();
}

int BannerManager::CurrentWaitErrorTime() const
{
    return m_maintenance->CurrentWaitErrorTime();
}

int BannerManager::CurrentTimeAfterSelectSchool() const
{
    return m_maintenance->CurrentTimeAfterSelectSchool();
}

void BannerManager::SubscribeNoServerConnection()
{
    m_maintenance->SubscribeNoServerConnection();
}

void BannerManager::UnsubscribeNoServerConnection()
{
    m_maintenance->UnsubscribeNoServerConnection();
}

void BannerManager::SetupNoServerConnection()
{
    m_maintenance->SetupNoServerConnection();
}

void BannerManager::ResetNoServerConnection()
{
    m_maintenance->ResetNoServerConnection();
}

void BannerManager::MaintenanceScheduleLoadedSuccess(qel3::IServerMaintenanceSchedule& schedule)
{
    // The schedule comes as a reference that is not `const`, so the flow works on the caller's
    // object and not on a copy.
    m_maintenance->MaintenanceScheduleLoadedSuccess(schedule);
}

void BannerManager::MaintenanceScheduleLoadingFailed()
{
    m_maintenance->MaintenanceScheduleLoadingFailed();
}

void BannerManager::OnMaintenanceStatusChanged(const qel3::ServerMaintenanceStatusChangedArgs& args)
{
    m_maintenance->OnMaintenanceStatusChanged(args);
}

} // namespace orbisk
