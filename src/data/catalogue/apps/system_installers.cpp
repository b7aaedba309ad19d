#include "data/catalogue/apps/system_installers.h"

#include "platform/errors.h"
#include "platform/runtime/runtime.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {

namespace {

StageType StageOfExitCode(int code)
{
    using enum StageType;
    constexpr StageType BY_CODE[] = {Success,
                                     FailedToInitialize,
                                     FailedCanceledBeforeInstallationByTheUser,
                                     FailedFatalErrorWhilePreparing,
                                     FailedFatalErrorDuringInstallation,
                                     FailedCanceledDuringInstallationByTheUser,
                                     FailedTerminatedByTheDebugger,
                                     FailedSetupCanNotProceedWithInstallation,
                                     FailedSetupCanNotProceedWithInstallationAndSystemNeedsToBeRestarted};
    return code >= 0 && code < std::ssize(BY_CODE) ? BY_CODE[code] : Undefined;
}

} // namespace

IInstaller& Installer::Instance()
{
    return Runtime::Get<InstallerAndroid>();
}

void InstallerAndroid::Install()
{
    if (!PackageBridge::Instance().OpenInstaller(TargetFile()))
        throw IoError("the system's installer did not start");
    ReleaseTargetFile();
    FinishInstalling(StageType::Success);
}

std::chrono::milliseconds InstallerWindows::CalculateInterval(std::int64_t size)
{
    const std::int64_t expected = size / MB * TIMER_INTERVAL_PER_MB + TIME_FOR_CONFIRM_INSTALLATION;
    return std::chrono::milliseconds(expected / INSTALLING_PROGRESS_CHANGE_OPTIMAL_ITERATIONS);
}

void InstallerWindows::Install()
{
    SetStage(StageType::Installing);
    auto setup = PackageBridge::Instance().RunSetup(TargetFile(), Split(WINDOWS_INSTALLER_RUNNING_PARAMETERS, ' '));
    if (!setup)
        throw IoError("the setup program did not start");
    m_iterations = 0;
    m_tasks.Start(Watch(std::move(setup)));
}

Task InstallerWindows::Watch(std::unique_ptr<IProcess> setup)
{
    const Seconds interval = CalculateInterval(TargetSize());
    while (true) {
        co_await WaitUnscaled(interval);
        if (const std::optional<int> code = setup->ExitCode()) {
            FinishInstalling(StageOfExitCode(*code));
            co_return;
        }
        UpdateSingleProgress();
    }
}

void InstallerWindows::UpdateSingleProgress()
{
    const float left = std::pow(INSTALLING_PROGRESS_STEP_PROPORTION, static_cast<float>(++m_iterations));
    SetProgress(TOTAL_PROGRESS - INSTALLING_PROGRESS_PROPORTION * left);
}

void InstallerWindows::FinishInstalling(StageType stage)
{
    m_tasks.StopAll();
    AbstractInstaller::FinishInstalling(stage);
}

} // namespace orbisk::qel3
