#pragma once

#include "platform/device/package_bridge.h"
#include "platform/runtime/task.h"

namespace orbisk {

/// The bridge on a Linux desktop.
///
/// A package is installed when the folder "paths.packages" (by default "packages" in the data folder) has a manifest
/// "<package id>.json": {"version": "1.2.0", "executable": "bin/game", "arguments": []}. The executable counts from
/// that folder, and the arguments may be left out. Start parameters are command-line pairs: `--name value`. A session
/// is handed over as `--session <Base64 of a file's path>`, because anybody can read a command line. Addresses and
/// package files are opened by the program of the setting "desktop.opener". An address opened privately is a page in
/// the runtime folder that sends the browser on; it is removed a minute after it was opened, or by the next start after
/// that.
class LinuxPackageBridge final : public IPackageBridge {
public:
    explicit LinuxPackageBridge(std::vector<std::string> commandLine = {});

    std::string ApplicationId() const override;
    std::string ApplicationVersion() const override;
    int ProcessId() const override;
    std::optional<std::string> StartParameter(const std::string& name) const override;

    std::optional<std::string> InstalledVersion(const std::string& packageId) const override;
    bool CanLaunch(const std::string& packageId) const override;
    bool Launch(const std::string& packageId, const std::string& sessionJson) override;

    bool OpenInstaller(const std::filesystem::path& packageFile) override;
    std::unique_ptr<IProcess> RunSetup(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments) override;
    bool OpenUrl(const std::string& url) override;
    bool OpenPrivately(const std::string& url) override;

private:
    struct Manifest {
        std::string version;
        std::filesystem::path executable;
        std::vector<std::string> arguments;
    };

    /// Empty unless the package has a readable manifest and its executable is there.
    std::optional<Manifest> FindManifest(const std::string& packageId) const;
    void RemoveSpentHandOvers() const;
    void RemoveSpentPages() const;
    bool StartDetached(const std::filesystem::path& program, std::vector<std::string> arguments);

    std::vector<std::string> m_commandLine;
    std::filesystem::path m_packages;
    std::filesystem::path m_handOvers;
    std::filesystem::path m_pages;
    std::string m_opener;
    std::vector<std::unique_ptr<IProcess>> m_detached;
    TaskHost m_removals;
};

} // namespace orbisk
