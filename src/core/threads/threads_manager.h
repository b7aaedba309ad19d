#pragma once

#include "core/base/singleton.h"
#include "platform/runtime/workers.h"

#include <optional>
#include <string_view>

namespace orbisk::qel3 {

/// The registry of named background threads; a name has at most one live thread. Safe on any thread.
///
///     ThreadsManager::Instance().Start([](std::stop_token stop) { while (Sleep(1s, stop)) Ping(); }, NAME);
///
/// An abort is a stop request, which the body has to honour. It does not wait: the name is free at once, though the
/// thread may still be running, and so a thread may abort its own name and start its successor.
class ThreadsManager : public Singleton<ThreadsManager> {
public:
    /// While a thread of that name is alive, logs an exception-level message and starts nothing.
    std::optional<Worker> Start(Workers::Body body, std::string_view name);

    /// Whether a live, registered thread was aborted.
    bool Abort(std::string_view name);
    bool Abort(const Worker& thread);
    void AbortAll();

    bool IsAlive(std::string_view name) const;
    int CountAlive() const;

    /// The thread registered under `name`, which may have ended.
    std::optional<Worker> operator[](std::string_view name) const;

private:
    struct Entry {
        std::string name;
        Worker thread;
    };

    bool AbortWhere(const std::function<bool(const Entry&)>& matches);

    mutable std::mutex m_mutex;
    std::vector<Entry> m_threads;
};

/// The number that stands for a thread in log messages.
std::size_t ThreadNumber(std::thread::id id = std::this_thread::get_id());

} // namespace orbisk::qel3
