#pragma once

#include "platform/runtime/event.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orbisk {

/// A started program. Dropping the handle leaves it running.
class IProcess {
public:
    virtual ~IProcess() = default;

    /// Empty while it runs. Never waits.
    virtual std::optional<int> ExitCode() = 0;
};

/// What the application asks of the system around it: its own identity, other installed applications, the installer
/// and the browser. Main thread only.
class IPackageBridge {
public:
    virtual ~IPackageBridge() = default;

    /// Whoever runs the main loop ends it on this.
    Event<> OnQuitRequested;

    /// This application's package identifier.
    virtual std::string ApplicationId() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual int ProcessId() const = 0;
    /// A named value that this process was started with, such as "session".
    virtual std::optional<std::string> StartParameter(const std::string& name) const = 0;

    /// Empty if the package is not installed. This application always is.
    virtual std::optional<std::string> InstalledVersion(const std::string& packageId) const = 0;
    /// Whether Launch() has something to start. Ask before shutting anything down for a hand-over.
    virtual bool CanLaunch(const std::string& packageId) const = 0;
    /// Starts the package and hands it a session record, which it finds through its start parameter "session".
    virtual bool Launch(const std::string& packageId, const std::string& sessionJson) = 0;

    /// Hands a package file to the system's installer. True means that the installer started.
    virtual bool OpenInstaller(const std::filesystem::path& packageFile) = 0;
    /// Runs a setup program, without a shell. Null if it could not be started.
    virtual std::unique_ptr<IProcess> RunSetup(const std::filesystem::path& program,
                                               const std::vector<std::string>& arguments) = 0;

    /// Opens an http, https or mailto address; any other is refused. Anybody on the computer may read the address
    /// while the browser starts, and it stays in the browser's history.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Opens an http or https address that carries a secret, such as a token in its fragment. The browser is handed a
    /// page that only this user can read and that sends it on, so the address is on no command line.
    virtual bool OpenPrivately(const std::string& url) = 0;

    virtual void Quit() { OnQuitRequested.Raise(); }
};

/// Holds the runtime's bridge.
class PackageBridge {
public:
    /// The system's own bridge, without start parameters, unless another was installed.
    static IPackageBridge& Instance();
    static void Install(std::shared_ptr<IPackageBridge> bridge);
};

} // namespace orbisk
