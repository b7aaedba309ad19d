#pragma once

#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/workers.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace orbisk {

/// Work done in the order given by one background thread that runs while there is any, and ends when the queue is
/// empty. The queue is finished even when the runtime asks its threads to stop, so that nothing given is lost or left
/// half done; a closing runtime starts no thread, and what comes then is done at once in the caller's thread.
///
/// `Owner` is the runtime's instance of the queue, which derives from this and names `THREAD` (the thread's name) and
/// `WHAT` (what a failure is logged as): `Runtime::Get<Owner>().Add(...)`.
template <class Owner>
class SerialWork {
public:
    void Add(std::function<void()> work)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_work.push_back(std::move(work));
            if (std::exchange(m_isWorking, true))
                return;
        }
        const Worker worker = Workers::Instance().Start(
            Owner::THREAD, [self = Runtime::GetShared<Owner>()](std::stop_token) { self->DoAll(); });
        if (worker.Id() == std::thread::id())
            DoAll();
    }

    /// Returns once everything given so far is done.
    void AwaitAll()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return !m_isWorking; });
    }

private:
    void DoAll()
    {
        while (true) {
            std::function<void()> work;
            {
                const std::scoped_lock lock(m_mutex);
                if (m_work.empty()) {
                    m_isWorking = false;
                    m_done.notify_all();
                    return;
                }
                work = std::move(m_work.front());
                m_work.pop_front();
            }
            Guarded(Owner::WHAT, work);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_work;
    bool m_isWorking = false;
};

} // namespace orbisk
