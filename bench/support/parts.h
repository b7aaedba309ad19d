#pragma once

// For benchmarks that measure each figure in a process of their own: the program starts itself again.

#include "platform/json/json.h"
#include "school_server/client_setup.h"
#include "school_server/school_server.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orbisk::bench {

/// The benchmark's own program.
inline const std::string& SelfPath()
{
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return self;
}

struct StartedPart {
    pid_t pid = 0;
    /// What the part writes to its standard output.
    FILE* output = nullptr;
};

/// Starts the program again with `arguments`, and with its data, cache and settings folders below `home`, so that no
/// part finds what another kept.
inline StartedPart StartPart(const std::vector<std::string>& arguments, const std::filesystem::path& home)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("No pipe for a part");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        environment.push_back(fmt::format("{}={}", name, (home / name).string()));
    std::vector<std::string> command{SelfPath()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto nullEnded = [](std::vector<std::string>& words) {
        std::vector<char*> pointers;
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    std::vector<char*> argv = nullEnded(command);
    std::vector<char*> envp = nullEnded(environment);

    StartedPart part;
    const int failed = posix_spawn(&part.pid, SelfPath().c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (failed != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("A part could not start");
    }
    part.output = ::fdopen(pipeEnds[0], "r");
    return part;
}

/// A client folder of its own for each part, pointed at `server`, and removed with it.
class ClientFolder {
public:
    explicit ClientFolder(const school::SchoolServer& server)
    {
        m_root = std::filesystem::temp_directory_path() / fmt::format("orbisk_bench_{}_{}", ::getpid(), s_count++);
        std::filesystem::create_directories(m_root);
        std::ofstream(Settings()) << WriteIndentedJson(school::PrepareClient(server, m_root, "en"));
    }
    ~ClientFolder() { std::filesystem::remove_all(m_root); }

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path Settings() const { return m_root / "settings.json"; }

private:
    static inline int s_count = 0;
    std::filesystem::path m_root;
};

} // namespace orbisk::bench
