/*
 * Works out the application's folders once, when the service is made. For a writable folder, its
 * own setting wins, then "paths.root", then the XDG environment variable, then a fallback. Nothing
 * here creates a folder.
 */
#include "platform/storage/app_paths.h"

#include "platform/runtime/runtime.h"
#include "platform/storage/settings.h"

#include <cstdlib>

namespace orbisk {
namespace {

namespace fs = std::filesystem;

struct UserFolder {
    const char* name;
    const char* xdgVariable;
    const char* belowHome;
};

constexpr UserFolder DATA{"data", "XDG_DATA_HOME", ".local/share"};
constexpr UserFolder CACHE{"cache", "XDG_CACHE_HOME", ".cache"};
constexpr UserFolder CONFIG{"config", "XDG_CONFIG_HOME", ".config"};

// With `XDG_CACHE_HOME` unset and `HOME` at "/home/u", `CACHE` gives "/home/u/.cache/orbisk". An
// unset or empty `HOME` falls back to the working directory.
fs::path XdgFolder(const UserFolder& folder)
{
    // By the XDG rules, a relative path in a variable is ignored.
    if (const char* base = std::getenv(folder.xdgVariable); base && fs::path(base).is_absolute())
        return fs::path(base) / "orbisk";
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".") / folder.belowHome / "orbisk";
}

fs::path Locate(const UserFolder& folder)
{
    const Settings& settings = Settings::Instance();
    if (const auto path = settings.FindPath(std::string("paths.") + folder.name))
        return *path;
    const auto root = settings.FindPath("paths.root");
    // A root of "/srv/x" puts the cache in "/srv/x/cache", without an "orbisk" level.
    return root ? *root / folder.name : XdgFolder(folder);
}

fs::path LocateRuntime(const fs::path& cache)
{
    const Settings& settings = Settings::Instance();
    if (const auto path = settings.FindPath("paths.runtime"))
        return *path;
    if (const auto root = settings.FindPath("paths.root"))
        return *root / "runtime";
    if (const char* base = std::getenv("XDG_RUNTIME_DIR"); base && fs::path(base).is_absolute())
        return fs::path(base) / "orbisk";
    return cache / "runtime";
}

fs::path LocateContent()
{
    if (const auto path = Settings::Instance().FindPath("paths.content"))
        return *path;
    // "/opt/x/bin/app" leads to "/opt/x/content". This throws if the link cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

} // namespace

AppPaths& AppPaths::Instance()
{
    return Runtime::Get<AppPaths>();
}

// Members are initialised in the order of their declaration, so `m_cache` must stay declared
// before `m_runtime`, which is derived from it.
AppPaths::AppPaths()
    : m_data(Locate(DATA)),
      m_cache(Locate(CACHE)),
      m_config(Locate(CONFIG)),
      m_runtime(LocateRuntime(m_cache)),
      m_content(LocateContent())
{}

fs::path AppPaths::DefaultSettingsFile()
{
    // Reads the environment alone, not the settings, so "paths.config" does not move this file.
    return XdgFolder(CONFIG) / "settings.json";
}

} // namespace orbisk
