/*
 * Answers questions about packages from maps that the test fills, and logs each start or opening
 * that it lets through. Attempts turned down by `canStart` or `CanLaunch` return failure and leave
 * no entry.
 */
#include "support/fake_package_bridge.h"

namespace orbisk::test {
namespace {

struct FakeProcess final : IProcess {
    std::optional<int> ExitCode() override { return *exitCode; }

    // Shared with the bridge's `setupExitCode`: writing through that pointer ends processes that
    // are already running, while replacing the pointer affects later setups alone. An empty
    // optional means still running.
    std::shared_ptr<std::optional<int>> exitCode;
};

std::optional<std::string> Lookup(const std::map<std::string, std::string>& map, const std::string& key)
{
    return map.contains(key) ? std::optional(map.at(key)) : std::nullopt;
}

} // namespace

std::shared_ptr<FakePackageBridge> FakePackageBridge::Install()
{
    auto bridge = std::make_shared<FakePackageBridge>();
    PackageBridge::Install(bridge);
    return bridge;
}

std::optional<std::string> FakePackageBridge::StartParameter(const std::string& name) const
{
    return Lookup(startParameters, name);
}

std::optional<std::string> FakePackageBridge::InstalledVersion(const std::string& packageId) const
{
    // An entry for this application in `installed` takes precedence, so a test can give it another
    // version.
    if (packageId == ApplicationId() && !installed.contains(packageId))
        return ApplicationVersion();
    return Lookup(installed, packageId);
}

bool FakePackageBridge::CanLaunch(const std::string& packageId) const
{
    // This application gets no exception here: unless it is listed in `installed`, it has a
    // version but can't be launched.
    return installed.contains(packageId) && !unlaunchable.contains(packageId);
}

bool FakePackageBridge::Launch(const std::string& packageId, const std::string& sessionJson)
{
    if (!canStart || !CanLaunch(packageId))
        return false;
    launches.push_back({packageId, sessionJson});
    return true;
}

bool FakePackageBridge::OpenInstaller(const std::filesystem::path& packageFile)
{
    if (canStart)
        openedInstallers.push_back(packageFile);
    return canStart;
}

std::unique_ptr<IProcess> FakePackageBridge::RunSetup(const std::filesystem::path& program,
                                                      const std::vector<std::string>& arguments)
{
    if (!canStart)
        return nullptr;
    setups.push_back({program, arguments});
    auto process = std::make_unique<FakeProcess>();
    process->exitCode = setupExitCode;
    return process;
}

bool FakePackageBridge::OpenUrl(const std::string& url)
{
    if (canStart)
        openedUrls.push_back(url);
    return canStart;
}

bool FakePackageBridge::OpenPrivately(const std::string& url)
{
    if (canStart)
        privateUrls.push_back(url);
    return canStart;
}

void FakePackageBridge::Quit()
{
    ++quitCount;
    // The base implementation still runs, so counting adds to its behaviour and doesn't replace
    // it.
    IPackageBridge::Quit();
}

} // namespace orbisk::test
