#pragma once

#include "platform/runtime/callback.h"
#include "platform/text/enum_names.h"

#include <string>

namespace orbisk::qel3 {

enum class StageType : int {
    Undefined = 0,
    Preparing = 10,
    Downloading = 20,
    Installing = 30,
    Success = 40,
    Failed = 50,
    FailedToInitialize = 51,
    FailedCanceledBeforeInstallationByTheUser = 52,
    FailedFatalErrorWhilePreparing = 53,
    FailedFatalErrorDuringInstallation = 54,
    FailedCanceledDuringInstallationByTheUser = 55,
    FailedTerminatedByTheDebugger = 56,
    FailedSetupCanNotProceedWithInstallation = 57,
    FailedSetupCanNotProceedWithInstallationAndSystemNeedsToBeRestarted = 58,
    Aborted = 1000,
};

struct InstallationFinishedArgs {
    /// The address that the package came from.
    std::string Path;
    StageType Stage = StageType::Undefined;

    bool Success() const { return Stage == StageType::Success; }
};

using InstallationFinished = Callback<const InstallationFinishedArgs&>;

/// Downloads the package of a sibling application and hands it to the system. One at a time; main thread only.
///
/// A package is code, so it has to come over HTTPS, or else match a digest in the setting "installer.sha256", an
/// object of hex digests by file name. A digest that is listed is checked in either case.
class IInstaller : public virtual Owner {
public:
    /// From 0 to 1.
    virtual float Progress() const = 0;
    virtual StageType Stage() const = 0;
    virtual bool InProgress() const = 0;

    /// False while another installation runs. Otherwise `callback` follows once, perhaps inside this call.
    virtual bool DownloadAndInstall(const std::string& path, InstallationFinished callback) = 0;
    /// False if nothing was running. A setup program that has started is left to run.
    virtual bool Abort() = 0;
};

struct Installer {
    static IInstaller& Instance();
};

} // namespace orbisk::qel3
