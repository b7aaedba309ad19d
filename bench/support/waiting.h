#pragma once

#include "platform/runtime/main_loop.h"

#include <stdexcept>

// For benchmarks that talk to a server.
namespace orbisk::bench {

inline void Require(bool condition)
{
    if (!condition)
        throw std::runtime_error("A request of the benchmark failed");
}

/// Runs posted work as it arrives, without frames.
template <class Condition>
void RunUntil(Condition condition)
{
    while (!condition()) {
        MainLoop::Instance().WaitForPosted(1s);
        MainLoop::Instance().RunPosted();
    }
}

} // namespace orbisk::bench
