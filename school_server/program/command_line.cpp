/*
 * Turns the program's arguments into a CommandLine and writes the help text. ParseCommandLine
 * starts from defaults, some of them taken from the environment, and lets the options overwrite
 * them from left to right, so the last of a repeated option wins. Options with a value go through
 * ApplyOption, while the word "ctl" ends the options and hands over the rest as a command. Bad
 * input throws instead of falling back to a default.
 */
#include "school_server/program/command_line.h"

#include "platform/errors.h"
#include "platform/text/number_text.h"
#include "school_server/commands.h"

namespace orbisk::school {
namespace {

namespace fs = std::filesystem;

constexpr int DEFAULT_PORT = 14700;
constexpr int DEFAULT_PUSH_PORT = 14701;
constexpr int HASH_ROUNDS = 50'000;
/// Past that, seeding takes longer than anybody waits for it.
constexpr int MAX_SCALE = 10'000;

/// The first of these variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) {
            return value;
        }
    }
    return {};
}

fs::path DefaultFolder()
{
    const fs::path data = Environment({"XDG_DATA_HOME"});
    // A relative or unset XDG_DATA_HOME is passed over: with HOME=/home/user the folder is
    // /home/user/.local/share/orbisk-demo-school.
    return (data.is_absolute() ? data : fs::path(Environment({"HOME"})) / ".local/share") / "orbisk-demo-school";
}

std::string SupportedLanguage(const std::string& locale)
{
    // Only the start counts, so "uk_UA.UTF-8" gives uk and the list "ru:en" gives ru, but "de:uk"
    // gives en.
    return locale.starts_with("uk") ? "uk" : locale.starts_with("ru") ? "ru" : "en";
}

void ApplyOption(CommandLine& line, const std::string& name, const std::string& value)
{
    if (name == "--folder") {
        // Made absolute at once, so that a later change of the working directory does not move it.
        line.server.folder = fs::absolute(value);
    } else if (name == "--port") {
        line.server.port = ParseNumber<std::uint16_t>(value);
    } else if (name == "--push-port") {
        line.server.pushPort = ParseNumber<std::uint16_t>(value);
    } else if (name == "--language") {
        line.server.language = SupportedLanguage(value);
    } else if (name == "--scale") {
        line.server.scale = ParseNumber<int>(value);
        if (line.server.scale < 1 || line.server.scale > MAX_SCALE) {
            throw ArgumentError(fmt::format("--scale takes 1 to {}.", MAX_SCALE));
        }
    } else if (name == "--write-client-settings") {
        line.clientSettings = fs::absolute(value);
    } else {
        throw ArgumentError("Unknown option " + name + "; try --help.");
    }
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line{
        .server = {.language = SupportedLanguage(Environment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})),
                   .folder = fs::absolute(DefaultFolder()),
                   .port = DEFAULT_PORT,
                   .pushPort = DEFAULT_PUSH_PORT,
                   .hashRounds = HASH_ROUNDS}};
    for (auto word = arguments.begin(); word != arguments.end() && !line.control; ++word) {
        if (*word == "ctl") {
            // Everything after "ctl" belongs to the command, even words that look like options, so
            // --folder has to come before it. Setting control also ends the loop.
            line.control.emplace(word + 1, arguments.end());
        } else if (*word == "--reset") {
            line.reset = true;
        } else if (*word == "--help") {
            // Parsing goes on, so a wrong option after --help still throws.
            line.help = true;
        } else if (word + 1 == arguments.end()) {
            // The last word has nothing after it, so an unknown option and one without its value
            // look the same here.
            throw ArgumentError(*word + " is unknown or lacks its value; try --help.");
        } else {
            ApplyOption(line, word[0], word[1]);
            // Steps over the value, which is taken as it stands: "--folder --reset" names a folder
            // "--reset" and resets nothing.
            ++word;
        }
    }
    return line;
}

std::string Usage()
{
    // The braces are filled in the order of the arguments below: folder, port, push port,
    // commands. A brace meant as text would have to be doubled.
    return fmt::format(R"(Usage: school_server [OPTION...]                 serve the demo school until interrupted
       school_server [--folder FOLDER] ctl COMMAND   control the one that is running

Options:
  --folder FOLDER                 where it keeps its state ({})
  --port N, --push-port N         {} and {}; free ones if these are 0 or taken
  --language en|uk|ru             of a new school's names and lessons (the desktop's)
  --scale N                       a new school with N times the demo's catalogue, goods, tasks,
                                  lessons, tickets and history (1)
  --reset                         start a new school, and forget the demo client's data
  --write-client-settings FILE    once serving, write the file for `orbisk --settings FILE`

Commands:
{})",
                       DefaultFolder().string(), DEFAULT_PORT, DEFAULT_PUSH_PORT, CommandHelp());
}

} // namespace orbisk::school
