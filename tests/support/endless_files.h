#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace orbisk::test {

/// Two files that a reader of outside paths must refuse at once: a pipe that nobody writes, which holds up a plain
/// open, and a link to /dev/zero, which never ends.
struct EndlessFiles {
    /// Both in `folder`, named "pipe" and "zeros" followed by `extension`.
    EndlessFiles(const std::filesystem::path& folder, const std::string& extension);

    std::filesystem::path pipe;
    std::filesystem::path zeros;
};

/// The peak memory of this process so far, in bytes.
long PeakMemory();

/// Runs `read` on a thread of its own and tells whether it ends within `limit`. If it does not, a reader held up by
/// `pipe` is let go, and the call waits for it.
bool EndsWithin(std::chrono::seconds limit, const std::filesystem::path& pipe, const std::function<void()>& read);

} // namespace orbisk::test
