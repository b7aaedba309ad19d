#include "connection/push/receiver_behaviour.h"
#include "connection/session/session_data.h"
#include "core/threads/threads_manager.h"
#include "data/catalogue/games/game_description_data.h"
#include "platform/device/package_bridge.h"
#include "platform/identity/guid.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

namespace {

/// Leaves the device to the application that has just started.
void StepAside()
{
    MainLoop::Instance().SetTimeScale(1);
    ReceiverBehaviour::Instance().Stop();
    ThreadsManager::Instance().AbortAll();
    LogInfo("Threads aborted");
    PackageBridge::Instance().Quit();
    LogInfo("Application.Quit()");
}

} // namespace

GameDescriptionData::StatusType GameDescriptionData::Status() const
{
    const auto installed = GetAndroidVersion(AndroidBundleId());
    if (!installed)
        return StatusType::NotInstalled;
    return installed == m_androidVersion ? StatusType::InstalledAndUpToDate : StatusType::InstalledAndNeedToUpdate;
}

bool GameDescriptionData::Run() const
{
    if (Status() != StatusType::InstalledAndUpToDate)
        throw InvalidOperationError("Programm " + m_technicalName + " not installed or out of date");
    return RunAndroid(m_androidBundleId, SessionData::Create());
}

std::optional<std::string> GameDescriptionData::GetAndroidVersion(const std::string& bundleId)
{
    auto version = PackageBridge::Instance().InstalledVersion(bundleId);
    if (!version)
        LogWarning("getLaunchIntentForPackage for " + bundleId + " throws Exception: the package is not installed");
    return version;
}

bool GameDescriptionData::RunAndroid(const std::string& bundleId, const SessionData& session)
{
    IPackageBridge& bridge = PackageBridge::Instance();
    const auto version = GetAndroidVersion(bundleId);
    LogInfo(Format("RUN ANDROID BUNDLE {0} Version = {1}; installed = {2}", bundleId, version, version.has_value()));
    if (!version) {
        LogWarning("ANDROID BUNDLE " + bundleId + " IS NOT INSTALLED - QUITTING APP");
        bridge.Quit();
        return false;
    }

    LogInfo("Android version for bundle: " + *version);
    // Push cannot be restarted, so nothing is shut down until the other application is on its way.
    if (!bridge.CanLaunch(bundleId) || !bridge.Launch(bundleId, session.ToJson())) {
        LogWarning("launchIntent is null");
        return false;
    }
    StepAside();
    return true;
}

std::string GameDescriptionData::GetWindowsVersion(const std::string& upgradeCode)
{
    return GetWindowsVersionByUpgradeCode(upgradeCode).version;
}

GameDescriptionData::WindowsInstallation GameDescriptionData::GetWindowsVersionByUpgradeCode(const std::string&)
{
    return {};
}

GameDescriptionData::WindowsInstallation GameDescriptionData::GetWindowsVersionByTechnicalName(const std::string&)
{
    const WindowsInstallation none;
    LogInfo("installed:" + ToText(none.installed));
    LogInfo("RESULT:" + none.version);
    return none;
}

bool GameDescriptionData::RunWindows(const std::string&, const SessionData&)
{
    return false;
}

std::string GameDescriptionData::WriteSessionToTempFile(const std::string& text)
{
    const std::filesystem::path path = AppPaths::Instance().Cache() / (Guid::NewGuid().ToString() + ".json");
    WriteFileAtomically(path, text, FileAccess::OwnerOnly);
    LogInfo("Wrote session to =" + path.string() + "=");
    return path.string();
}

} // namespace orbisk::qel3
