#include "platform/device/child_process.h"

#include "platform/log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace orbisk {
namespace {

class ChildProcess final : public IProcess {
public:
    explicit ChildProcess(pid_t id) : m_id(id) {}

    std::optional<int> ExitCode() override
    {
        // A signal reads as it does in a shell.
        constexpr int SIGNAL_BASE = 128;
        int status = 0;
        if (!m_exitCode && waitpid(m_id, &status, WNOHANG) == m_id)
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_BASE + WTERMSIG(status);
        return m_exitCode;
    }

private:
    pid_t m_id;
    std::optional<int> m_exitCode;
};

int Spawn(pid_t& id, char* const* argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    sigset_t all;
    sigfillset(&all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const int error = posix_spawnp(&id, argv[0], &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

std::unique_ptr<IProcess> StartProcess(const std::filesystem::path& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t id = 0;
    if (const int error = Spawn(id, argv.data())) {
        LogWarning(fmt::format("Cannot start {}: {}", program.string(), std::generic_category().message(error)));
        return nullptr;
    }
    return std::make_unique<ChildProcess>(id);
}

} // namespace orbisk
