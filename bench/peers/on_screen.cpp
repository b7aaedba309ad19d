#include "bench/peers/on_screen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace orbisk::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto POLL = 5ms;
constexpr auto DRAW_LIMIT = 60s;
/// Long enough for a program to write the settings of its first start, which its later starts read.
constexpr auto EARLIER_START_KEPT = 3s;
constexpr auto STOP_LIMIT = 5s;
constexpr auto SETTLING = 50ms;

/// Debian installs some programs for pupils outside the usual path.
constexpr const char* FOLDERS_BESIDE_PATH = "/usr/games";

std::optional<fs::path> Found(const std::string& command)
{
    if (command.find('/') != std::string::npos)
        return ::access(command.c_str(), X_OK) == 0 ? std::optional<fs::path>(command) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::istringstream folders(std::string(path ? path : "") + ":" + FOLDERS_BESIDE_PATH);
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / command;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

/// The screen once it has stopped changing: the X server may still be taking down the windows of a program that has
/// just ended, and their going would pass for the next program's first frame.
QImage SettledScreen()
{
    QImage screen = Screen();
    for (const auto end = Clock::now() + STOP_LIMIT; Clock::now() < end;) {
        std::this_thread::sleep_for(SETTLING);
        QImage later = Screen();
        if (later == screen)
            break;
        screen = std::move(later);
    }
    return screen;
}

/// The fields of /proc/PID/stat from the third, the state, on; empty once the process has gone.
std::vector<std::string> StatusFields(pid_t pid)
{
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text;
    std::getline(stat, text);
    // The process's name, in brackets, may hold spaces and brackets of its own.
    const auto nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return {};
    std::istringstream fields(text.substr(nameEnd + 1));
    std::vector<std::string> result;
    for (std::string field; fields >> field;)
        result.push_back(field);
    return result;
}

/// `root`, the processes that it started, and theirs.
std::vector<pid_t> Tree(pid_t root)
{
    std::multimap<pid_t, pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const auto fields = StatusFields(std::stoi(name));
        if (fields.size() > 1)
            children.emplace(std::stoi(fields[1]), std::stoi(name));
    }
    std::vector<pid_t> tree{root};
    for (std::size_t next = 0; next < tree.size(); ++next) {
        const auto [first, last] = children.equal_range(tree[next]);
        for (auto child = first; child != last; ++child)
            tree.push_back(child->second);
    }
    return tree;
}

double ResidentKilobytes(const std::vector<pid_t>& tree)
{
    double total = 0;
    for (const pid_t pid : tree) {
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:"))
                total += std::stod(line.substr(6));
        }
    }
    return total;
}

/// The processor time that the tree has taken, with that of the processes in it that have ended.
double ProcessorSeconds(const std::vector<pid_t>& tree)
{
    // utime, stime, cutime and cstime, counted from the state.
    constexpr std::size_t FIRST = 11;
    constexpr std::size_t COUNT = 4;
    double ticks = 0;
    for (const pid_t pid : tree) {
        const auto fields = StatusFields(pid);
        for (std::size_t field = FIRST; field < FIRST + COUNT && field < fields.size(); ++field)
            ticks += std::stod(fields[field]);
    }
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

/// A program started in a process group of its own, so that all that it starts is stopped with it.
class Running {
public:
    Running(const fs::path& executable, const Program& program)
    {
        std::map<std::string, std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text(*variable);
            const auto equals = text.find('=');
            if (equals != std::string::npos)
                variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        variables["HOME"] = program.home.string();
        variables["XDG_CONFIG_HOME"] = (program.home / ".config").string();
        variables["XDG_DATA_HOME"] = (program.home / ".local/share").string();
        variables["XDG_CACHE_HOME"] = (program.home / ".cache").string();
        // No session bus: a program that looks for one would otherwise start one, and leave it running.
        variables["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent";
        for (const std::string& text : program.environment) {
            const auto equals = text.find('=');
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        std::vector<std::string> environment;
        for (const auto& [name, value] : variables)
            environment.push_back(name + "=" + value);

        std::vector<std::string> command = program.command;
        std::vector<char*> argv = NullEnded(command);
        std::vector<char*> envp = NullEnded(environment);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        m_started = Clock::now();
        const int failed = posix_spawn(&m_pid, executable.c_str(), &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("Could not start " + executable.string());
    }

    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    ~Running()
    {
        ::kill(-m_pid, SIGTERM);
        const auto end = Clock::now() + STOP_LIMIT;
        while (!HasEnded() && Clock::now() < end)
            std::this_thread::sleep_for(10ms);
        // Whatever of the group is left, the program itself included if it did not stop when asked.
        ::kill(-m_pid, SIGKILL);
        if (!m_hasEnded)
            ::waitpid(m_pid, nullptr, 0);
    }

    pid_t Pid() const { return m_pid; }
    Clock::time_point Started() const { return m_started; }

    bool HasEnded()
    {
        if (!m_hasEnded && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_hasEnded = true;
        return m_hasEnded;
    }

private:
    pid_t m_pid = 0;
    Clock::time_point m_started;
    bool m_hasEnded = false;
};

/// From the start until the screen first differs from `empty`.
std::optional<std::chrono::duration<double>> FirstFrame(Running& running, const QImage& empty)
{
    while (Clock::now() - running.Started() < DRAW_LIMIT && !running.HasEnded()) {
        if (Screen() != empty)
            return Clock::now() - running.Started();
        std::this_thread::sleep_for(POLL);
    }
    return std::nullopt;
}

} // namespace

std::vector<char*> NullEnded(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool IsInstalled(const std::string& command)
{
    return Found(command).has_value();
}

std::optional<OnScreen> MeasureOnScreen(const Program& program, int starts, std::chrono::duration<double> settled,
                                        std::chrono::duration<double> measured)
{
    const std::optional<fs::path> executable = Found(program.command.at(0));
    if (!executable)
        return std::nullopt;
    fs::create_directories(program.home);
    OnScreen result{.firstFrame = std::chrono::duration<double>::max()};
    for (int start = 1; start <= starts; ++start) {
        const QImage empty = SettledScreen();
        Running running(*executable, program);
        const auto drawn = FirstFrame(running, empty);
        if (!drawn)
            return std::nullopt;
        result.firstFrame = std::min(result.firstFrame, *drawn);
        if (start < starts) {
            std::this_thread::sleep_for(EARLIER_START_KEPT);
            continue;
        }
        std::this_thread::sleep_until(running.Started() + std::chrono::duration_cast<Clock::duration>(settled));
        if (running.HasEnded())
            return std::nullopt;
        result.residentKilobytes = ResidentKilobytes(Tree(running.Pid()));
        const double before = ProcessorSeconds(Tree(running.Pid()));
        std::this_thread::sleep_for(measured);
        result.percentOfACore = 100 * (ProcessorSeconds(Tree(running.Pid())) - before) / measured.count();
    }
    return result;
}

} // namespace orbisk::bench
