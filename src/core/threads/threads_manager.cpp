/*
 * Keeps a registry of named background threads in which a name stands for at most one entry. Start
 * adds an entry, the Abort functions take entries out through AbortWhere and then request a stop,
 * and the queries read the list. One mutex guards the list; logging and stop requests happen after
 * it is released, because they can run foreign code.
 */
#include "core/threads/threads_manager.h"

#include "core/log/debugger.h"

#include <algorithm>

namespace orbisk::qel3 {

std::optional<Worker> ThreadsManager::Start(Workers::Body body, std::string_view name)
{
    Workers& workers = Workers::Instance();
    std::optional<Worker> started;
    {
        const std::scoped_lock lock(m_mutex);
        // An ended thread keeps its entry until someone clears it, so it is removed here to free
        // the name. Whatever entry is still found under the name belongs to a running thread, and
        // the new body is then not started.
        std::erase_if(m_threads, [&](const Entry& entry) { return entry.name == name && !entry.thread.IsRunning(); });
        if (std::ranges::find(m_threads, name, &Entry::name) == m_threads.end()) {
            // Started under the lock, so two callers with the same name cannot both find it free.
            started = workers.Start(std::string(name), std::move(body));
            m_threads.push_back({std::string(name), *started});
        }
    }

    // Logged outside the lock, since a listener may use the registry.
    if (started) {
        Debugger::AutoLog(
            fmt::format(Debugging::D_QEL_00001_THREAD_STARTED__0_ID__1_DETAILS, ThreadNumber(started->Id()), name));
    } else {
        Debugger::AutoLog(fmt::format(Debugging::X_00008_THREAD_WITH_SAME_NAME_STILL_ALIVE__0_NAME, name));
    }
    return started;
}

bool ThreadsManager::Abort(std::string_view name)
{
    return AbortWhere([&](const Entry& entry) { return entry.name == name; });
}

bool ThreadsManager::Abort(const Worker& thread)
{
    // The id of a thread that has ended may belong to another by now.
    return AbortWhere([&](const Entry& entry) { return thread.IsRunning() && entry.thread.Id() == thread.Id(); });
}

void ThreadsManager::AbortAll()
{
    AbortWhere([](const Entry&) { return true; });
}

// Asks the matching threads to stop without waiting for them. Their entries are gone at once, so
// IsAlive may already say false while a body is still finishing.
bool ThreadsManager::AbortWhere(const std::function<bool(const Entry&)>& matches)
{
    std::vector<Entry> aborted;
    {
        const std::scoped_lock lock(m_mutex);
        // The list is emptied and refilled with what stays. With A and C running and B ended,
        // aborting A leaves only C: ended threads are dropped whether they match or not, and do
        // not count towards the result.
        for (Entry& entry : std::exchange(m_threads, {})) {
            if (entry.thread.IsRunning())
                (matches(entry) ? aborted : m_threads).push_back(std::move(entry));
        }
    }

    // A stop request runs the thread's stop callbacks here and now, so the lock has to be free.
    for (const Entry& entry : aborted)
        entry.thread.RequestStop();
    return !aborted.empty();
}

bool ThreadsManager::IsAlive(std::string_view name) const
{
    const auto thread = (*this)[name];
    return thread && thread->IsRunning();
}

int ThreadsManager::CountAlive() const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::ranges::count_if(m_threads, &Worker::IsRunning, &Entry::thread));
}

// Gives a copy of the handle, which may belong to a thread that has already ended; IsAlive checks
// that separately.
std::optional<Worker> ThreadsManager::operator[](std::string_view name) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find(m_threads, name, &Entry::name);
    return found == m_threads.end() ? std::nullopt : std::optional(found->thread);
}

std::size_t ThreadNumber(std::thread::id id)
{
    // A hash for log texts, not the system's thread number.
    return std::hash<std::thread::id>()(id);
}

} // namespace orbisk::qel3
