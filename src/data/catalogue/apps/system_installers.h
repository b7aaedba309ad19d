#pragma once

#include "data/catalogue/apps/abstract_installer.h"
#include "platform/device/package_bridge.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

/// Hands the package to the system's installer. Success means that this has started, so the file stays for it to read.
class InstallerAndroid final : public AbstractInstaller {
protected:
    void Install() override;
};

/// Runs the package as a silent setup program, and watches for its exit code.
class InstallerWindows final : public AbstractInstaller {
public:
    static constexpr float INSTALLING_PROGRESS_STEP_PROPORTION = 0.5f;
    static constexpr int INSTALLING_PROGRESS_CHANGE_OPTIMAL_ITERATIONS = 5;
    static constexpr char WINDOWS_INSTALLER_RUNNING_PARAMETERS[] = "/VERYSILENT /MERGETASKS=desktopicon";
    /// In milliseconds.
    static constexpr int TIMER_INTERVAL_PER_MB = 100;
    static constexpr int TIME_FOR_CONFIRM_INSTALLATION = 3000;

    /// How often the setup of a package of `size` bytes is looked at.
    static std::chrono::milliseconds CalculateInterval(std::int64_t size);

    /// A setup tells nothing of its progress, so each look halves the way that is left.
    void UpdateSingleProgress();

protected:
    void Install() override;
    void FinishInstalling(StageType stage) override;

private:
    Task Watch(std::unique_ptr<IProcess> setup);

    int m_iterations = 0;
    TaskHost m_tasks;
};

} // namespace orbisk::qel3
