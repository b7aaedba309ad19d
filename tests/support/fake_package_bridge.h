#pragma once

#include "platform/device/application_identity.h"
#include "platform/device/package_bridge.h"

#include <map>
#include <set>

namespace orbisk::test {

/// A package bridge that starts nothing and records what it was asked to do.
class FakePackageBridge final : public IPackageBridge {
public:
    struct Launched {
        std::string packageId;
        std::string sessionJson;
    };
    struct Setup {
        std::filesystem::path program;
        std::vector<std::string> arguments;
    };

    /// Makes one, and installs it as the runtime's bridge.
    static std::shared_ptr<FakePackageBridge> Install();

    // What the system has.
    std::map<std::string, std::string> startParameters;
    /// Versions by package id. This application is installed without being listed.
    std::map<std::string, std::string> installed;
    /// Installed packages that have nothing to start.
    std::set<std::string> unlaunchable;
    /// While false, nothing can be started or opened.
    bool canStart = true;
    /// What every setup program reports; they run until it is set.
    std::shared_ptr<std::optional<int>> setupExitCode = std::make_shared<std::optional<int>>();

    // What was done.
    std::vector<Launched> launches;
    std::vector<std::filesystem::path> openedInstallers;
    std::vector<Setup> setups;
    std::vector<std::string> openedUrls;
    std::vector<std::string> privateUrls;
    int quitCount = 0;

    std::string ApplicationId() const override { return OwnPackageId(); }
    std::string ApplicationVersion() const override { return OwnVersion(); }
    int ProcessId() const override { return 4242; }
    std::optional<std::string> StartParameter(const std::string& name) const override;
    std::optional<std::string> InstalledVersion(const std::string& packageId) const override;
    bool CanLaunch(const std::string& packageId) const override;
    bool Launch(const std::string& packageId, const std::string& sessionJson) override;
    bool OpenInstaller(const std::filesystem::path& packageFile) override;
    std::unique_ptr<IProcess> RunSetup(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments) override;
    bool OpenUrl(const std::string& url) override;
    bool OpenPrivately(const std::string& url) override;
    void Quit() override;
};

} // namespace orbisk::test
