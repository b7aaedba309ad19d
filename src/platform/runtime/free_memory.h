#pragma once

#include <functional>
#include <memory>

namespace orbisk {

/// Walks the allocator's free blocks on a thread of its own each time it is asked, so that the thread that asks, the
/// main one among them, goes on meanwhile. `GiveBackFreeMemory` asks the runtime's; a test may provide one with
/// another walk. Its thread starts with it, waits without waking anybody and posts nothing, and stops when it is
/// destroyed or the runtime closes. Safe on any thread.
class FreeMemoryGiver {
public:
    using Walk = std::function<void()>;

    explicit FreeMemoryGiver(Walk walk = nullptr);
    ~FreeMemoryGiver();

    FreeMemoryGiver(const FreeMemoryGiver&) = delete;
    FreeMemoryGiver& operator=(const FreeMemoryGiver&) = delete;

    /// Returns at once. Whatever is asked while a walk is under way is answered by a single walk after it.
    void Ask();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace orbisk
