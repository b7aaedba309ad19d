#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A program measured from outside, as a pupil meets it: how soon its first frame is on the screen, and what its whole
// process tree holds and spends once it has settled. The same for any program, ours or another, so that they compare.
namespace orbisk::bench {

struct Program {
    /// As for a shell: the first word is looked up on the path.
    std::vector<std::string> command;
    /// Given as its home and XDG folders, kept over its starts, so that the starts after the first find their caches
    /// and their settings as they left them.
    std::filesystem::path home;
    /// `NAME=value` on top of this program's own environment.
    std::vector<std::string> environment;
};

struct OnScreen {
    /// The quickest of the starts.
    std::chrono::duration<double> firstFrame{};
    /// Summed over the process tree.
    double residentKilobytes = 0;
    double percentOfACore = 0;
};

/// For `posix_spawn`: pointers to `words`, which must outlive them, and a null after them.
std::vector<char*> NullEnded(std::vector<std::string>& words);

/// Whether `command` can be started: the word as a path, or found on the path.
bool IsInstalled(const std::string& command);

/// Starts `program` `starts` times, one after another, each time until anything of it is on the screen, and keeps the
/// last running until `settled` after its start; then takes its resident memory and its processor time over
/// `measured`. Nothing else may draw on the screen meanwhile. Empty if the program drew nothing within a minute.
std::optional<OnScreen> MeasureOnScreen(const Program& program, int starts, std::chrono::duration<double> settled,
                                        std::chrono::duration<double> measured);

} // namespace orbisk::bench
