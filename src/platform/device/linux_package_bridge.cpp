#include "platform/device/linux_package_bridge.h"

#include "platform/crypto/crypto.h"
#include "platform/device/application_identity.h"
#include "platform/device/child_process.h"
#include "platform/identity/uri.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"

#include <unistd.h>

namespace orbisk {
namespace {

namespace fs = std::filesystem;

/// Long enough for a slow computer to start its browser and for the browser to read the page.
constexpr Seconds PAGE_LIFETIME = 1min;

std::optional<Uri> WebAddress(const std::string& url, bool orMail)
{
    // Addresses come from server data, and the opener would as readily run a local file.
    const auto uri = Uri::TryParse(url);
    if (uri && (uri->Scheme() == "https" || uri->Scheme() == "http" || (orMail && uri->Scheme() == "mailto")))
        return uri;
    LogWarning(orMail ? "Refused to open an address that is not a web or mail address"
                      : "Refused to open privately an address that is not a web address");
    return std::nullopt;
}

/// Goes on to the address as soon as it is open, in its own place in the history, and offers a link where scripts are
/// off. The address is read from the link, so that it is escaped once, as an attribute.
std::string ForwardingPage(const Uri& target)
{
    return fmt::format(R"(<!doctype html><meta charset="utf-8"><meta name="referrer" content="no-referrer">)"
                       R"(<title>Orbisk</title><a id="next" href="{}">Continue</a>)"
                       R"(<script>location.replace(document.getElementById("next").href)</script>)",
                       EscapeHtml(target.ToString()));
}

Task RemoveOnceRead(fs::path page)
{
    co_await WaitUnscaled(PAGE_LIFETIME);
    std::error_code ignored;
    fs::remove(page, ignored);
}

} // namespace

LinuxPackageBridge::LinuxPackageBridge(std::vector<std::string> commandLine)
    : m_commandLine(std::move(commandLine)),
      m_packages(Settings::Instance().FindPath("paths.packages").value_or(AppPaths::Instance().Data() / "packages")),
      m_handOvers(fs::absolute(AppPaths::Instance().Data() / "hand_over")),
      m_pages(fs::absolute(AppPaths::Instance().Runtime() / "pages")),
      m_opener(Settings::Instance().Get("desktop.opener", "xdg-open"))
{
    RemoveSpentHandOvers();
    RemoveSpentPages();
}

std::string LinuxPackageBridge::ApplicationId() const
{
    return OwnPackageId();
}

std::string LinuxPackageBridge::ApplicationVersion() const
{
    return OwnVersion();
}

int LinuxPackageBridge::ProcessId() const
{
    return getpid();
}

std::optional<std::string> LinuxPackageBridge::StartParameter(const std::string& name) const
{
    auto found = std::ranges::find(m_commandLine, "--" + name);
    if (found == m_commandLine.end() || ++found == m_commandLine.end())
        return std::nullopt;
    return *found;
}

std::optional<std::string> LinuxPackageBridge::InstalledVersion(const std::string& packageId) const
{
    if (packageId == ApplicationId())
        return ApplicationVersion();
    const auto manifest = FindManifest(packageId);
    return manifest ? std::optional(manifest->version) : std::nullopt;
}

bool LinuxPackageBridge::CanLaunch(const std::string& packageId) const
{
    return FindManifest(packageId).has_value();
}

bool LinuxPackageBridge::Launch(const std::string& packageId, const std::string& sessionJson)
{
    auto manifest = FindManifest(packageId);
    if (!manifest)
        return false;

    const fs::path sessionFile = m_handOvers / (packageId + ".json");
    if (!Guarded("Writing the session for " + packageId,
                 [&] { WriteFileAtomically(sessionFile, sessionJson, FileAccess::OwnerOnly); }))
        return false;

    manifest->arguments.insert(manifest->arguments.end(), {"--session", ToBase64(sessionFile.string())});
    if (StartDetached(manifest->executable, std::move(manifest->arguments)))
        return true;
    std::error_code ignored;
    fs::remove(sessionFile, ignored);
    return false;
}

bool LinuxPackageBridge::OpenInstaller(const fs::path& packageFile)
{
    // An absolute path cannot be taken for an option.
    return StartDetached(m_opener, {fs::absolute(packageFile).string()});
}

std::unique_ptr<IProcess> LinuxPackageBridge::RunSetup(const fs::path& program,
                                                       const std::vector<std::string>& arguments)
{
    std::error_code reportedByTheStart;
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add, reportedByTheStart);
    return StartProcess(fs::absolute(program), arguments);
}

bool LinuxPackageBridge::OpenUrl(const std::string& url)
{
    const auto uri = WebAddress(url, true);
    return uri && StartDetached(m_opener, {uri->ToString()});
}

bool LinuxPackageBridge::OpenPrivately(const std::string& url)
{
    const auto uri = WebAddress(url, false);
    if (!uri)
        return false;
    const fs::path page = m_pages / (ToHex(SecureRandomBytes(16)) + ".html");
    if (!Guarded("Writing a page for the browser", [&] {
            fs::create_directories(m_pages);
            fs::permissions(m_pages, fs::perms::owner_all);
            WriteFileAtomically(page, ForwardingPage(*uri), FileAccess::OwnerOnly);
        }))
        return false;
    if (!StartDetached(m_opener, {page.string()})) {
        std::error_code ignored;
        fs::remove(page, ignored);
        return false;
    }
    m_removals.Start(RemoveOnceRead(page));
    return true;
}

std::optional<LinuxPackageBridge::Manifest> LinuxPackageBridge::FindManifest(const std::string& packageId) const
{
    if (!IsSafeFileName(packageId))
        return std::nullopt;
    const fs::path file = m_packages / (packageId + ".json");
    const auto text = TryReadFile(file);
    if (!text)
        return std::nullopt;

    try {
        const Json json = ParseJson(*text);
        Manifest manifest{Read<std::string>(json, "version"),
                          fs::absolute(m_packages / Read<std::string>(json, "executable")),
                          ReadOr<std::vector<std::string>>(json, "arguments", {})};
        if (fs::is_regular_file(manifest.executable) && access(manifest.executable.c_str(), X_OK) == 0)
            return manifest;
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Cannot read the package manifest {}: {}", file.string(), error.what()));
    }
    return std::nullopt;
}

/// A session that an earlier run handed to another application holds a token, and must not outlast a sign-out.
void LinuxPackageBridge::RemoveSpentHandOvers() const
{
    const auto handedToUs = TryFromBase64(StartParameter("session").value_or(""));
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_handOvers, ignored)) {
        if (handedToUs != ToBytes(entry.path().string()))
            fs::remove(entry.path(), ignored);
    }
}

/// What a run that ended too soon left behind. A page that another running instance opened just now stays.
void LinuxPackageBridge::RemoveSpentPages() const
{
    const auto spent =
        fs::file_time_type::clock::now() - std::chrono::duration_cast<fs::file_time_type::duration>(PAGE_LIFETIME);
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_pages, ignored)) {
        if (entry.last_write_time(ignored) < spent)
            fs::remove(entry.path(), ignored);
    }
}

bool LinuxPackageBridge::StartDetached(const fs::path& program, std::vector<std::string> arguments)
{
    // Asking for the exit code is what releases an ended child.
    std::erase_if(m_detached, [](const auto& process) { return process->ExitCode().has_value(); });
    auto process = StartProcess(program, std::move(arguments));
    if (!process)
        return false;
    m_detached.push_back(std::move(process));
    return true;
}

} // namespace orbisk
