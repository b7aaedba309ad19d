#pragma once

#include "platform/runtime/clock.h"

#include <memory>
#include <string>
#include <vector>

class QAnimationDriver;

namespace orbisk::test {

/// Qt for the length of one test: the process's application object, off screen; QML's own animations on the test's
/// clock; and a record of Qt's warnings, which fail the test unless it takes them.
class QtEnvironment {
public:
    /// Before the first test; see needs_opengl.h.
    static void RequireOpenGl();

    explicit QtEnvironment(const Clock& clock);
    ~QtEnvironment();

    /// Lets Qt catch up with the clock: queued calls, deferred deletions and animations.
    void Advance();

    std::vector<std::string> TakeWarnings();

private:
    std::unique_ptr<QAnimationDriver> m_animations;
};

} // namespace orbisk::test
