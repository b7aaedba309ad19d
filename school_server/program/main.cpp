/*
 * Starts the demo server or, given control words, passes them to one that is already running. Both
 * uses enter the same working folder first, and the lock on that folder decides which of them is
 * possible. Serving goes on inside the command loop, which calls back once it accepts commands;
 * only then are the accounts printed and the client's settings written. Standard exceptions end as
 * one line on stderr and exit code 1.
 */
#include "platform/errors.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "school_server/client_setup.h"
#include "school_server/program/command_line.h"
#include "school_server/program/control_channel.h"
#include "school_server/wire/descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace orbisk::school {
namespace {

namespace fs = std::filesystem;

/// The demo's client keeps its data here, apart from that of a real school.
constexpr const char* CLIENT_FOLDER = "client";

constexpr std::pair<const char*, const char*> ACCOUNTS[] = {
    {demo::PUPIL, "a pupil with tasks, money and a report card"},
    {demo::NEW_PUPIL, "a new pupil"},
    {demo::CLASSMATE, "a pupil with a message and rewards waiting"},
    {demo::TEACHER, "their teacher"},
    {demo::OUTSIDER, "a pupil of another school"},
};

/// A port that is taken is no reason to go without the demo: the client's settings name the ports anyway.
std::unique_ptr<SchoolServer> Start(ServerOptions options)
{
    // Any standard exception leads to the second try, not just a taken port. If that fails too,
    // the exception goes to the caller.
    try {
        return std::make_unique<SchoolServer>(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot serve on ports {} and {} ({}); trying free ones.\n", options.port, options.pushPort,
                   error.what());
        options.port = options.pushPort = 0;
        return std::make_unique<SchoolServer>(options);
    }
}

void Announce(const SchoolServer& server)
{
    fmt::print("The demo school is open at {}\nSign in with the password {} as:\n", server.Url(), demo::PASSWORD);
    for (const auto& [login, description] : ACCOUNTS) {
        fmt::print("  {:<8}{}\n", login, description);
    }
    // Output to a pipe or a file is buffered in full, and the process keeps running, so the text
    // could otherwise stay unseen.
    std::fflush(stdout);
}

void Serve(const CommandLine& line)
{
    // Run() has already locked and entered the folder, so these relative names cannot belong to a
    // running server. Names that do not exist are no error.
    if (line.reset) {
        fs::remove("state.json");
        fs::remove_all(CLIENT_FOLDER);
    }
    // Must come before Start(), since threads take over the signal mask at their creation.
    DeferStopSignals();
    const auto server = Start(line.server);
    ServeCommands(*server, [&] {
        Announce(*server);
        if (!line.clientSettings.empty()) {
            const Json settings = PrepareClient(*server, line.server.folder / CLIENT_FOLDER, line.server.language);
            WriteFileAtomically(line.clientSettings, WriteIndentedJson(settings));
        }
    });
}

void Run(const CommandLine& line)
{
    ::umask(S_IRWXG | S_IRWXO);
    fs::create_directories(line.server.folder);
    fs::current_path(line.server.folder);

    // A running server holds the lock on its folder.
    const Descriptor folder(::open(".", O_RDONLY | O_CLOEXEC));
    // The lock lasts as long as the descriptor, thus until Serve() returns. LOCK_NB makes a held
    // lock fail at once instead of waiting.
    const bool isRunning = ::flock(folder.Get(), LOCK_EX | LOCK_NB) != 0;
    // Serving needs the lock to be free, and sending needs it to be taken. For "ctl" without a
    // server the two sides are false and true, which is an error.
    if (isRunning != line.control.has_value()) {
        throw Error(fmt::format("{} running in {}.", isRunning ? "A server is already" : "No server is",
                                line.server.folder.string()));
    }
    if (!line.control) {
        Serve(line);
    } else if (const std::string output = SendCommand(*line.control); !output.empty()) {
        fmt::print("{}\n", output);
    }
}

} // namespace
} // namespace orbisk::school

int main(int count, char** values)
try {
    using namespace orbisk::school;
    const CommandLine line = ParseCommandLine({values + 1, values + count});
    if (line.help) {
        fmt::print("{}\n", Usage());
    } else {
        Run(line);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "school_server: {}\n", error.what());
    return 1;
}
