/*
 * Makes inputs that can hang or flood a reader, and measures what reading them costs in memory and
 * time.
 */
#include "support/endless_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <system_error>

namespace orbisk::test {

EndlessFiles::EndlessFiles(const std::filesystem::path& folder, const std::string& extension)
    : pipe(folder / ("pipe" + extension)), zeros(folder / ("zeros" + extension))
{
    if (mkfifo(pipe.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo");
    std::filesystem::create_symlink("/dev/zero", zeros);
}

long PeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes: 2048 becomes 2097152 bytes.
    return usage.ru_maxrss * 1024L;
}

bool EndsWithin(std::chrono::seconds limit, const std::filesystem::path& pipe, const std::function<void()>& read)
{
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(limit) == std::future_status::ready) {
        // Rethrows on the caller's thread whatever `read` threw, so a read that fails in time
        // doesn't pass as a plain success.
        reading.get();
        return true;
    }
    // A reader that waits in open() for a writer goes on once one comes and goes.
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    // Unlike `get`, this drops an exception from the late read: the answer is false either way.
    reading.wait();
    return false;
}

} // namespace orbisk::test
