#pragma once

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "support/recorded_log.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orbisk::test {

/// Whether this build runs under the address or thread sanitizer, which makes every frame several times dearer.
constexpr bool IsSlowedBySanitizers()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return true;
#endif
#endif
    return false;
}

/// Base of most fixtures: a runtime scope of its own, on a stepped clock, with a recorded log and a temporary folder.
/// It is an `Owner`, so handlers can be tied to it. A logged exception fails the test, and a failure prints the log.
class RuntimeTest : public testing::Test, public virtual Owner {
public:
    RuntimeTest();
    ~RuntimeTest() override;

    ManualClock& GetClock() { return *m_clock; }
    RecordedLog& Log() { return *m_log; }
    const std::filesystem::path& TempPath() const { return m_folder.Path(); }

    /// Lets `duration` pass, and runs one frame.
    virtual void Step(Seconds duration = {});

    /// Lets `duration` pass in frames of at most `frameTime`.
    void RunFor(Seconds duration, Seconds frameTime = 20ms);

    /// Runs frames until `condition` holds, giving workers and the network real time to act. Each frame takes
    /// `frameTime` of the stepped clock. False if it never holds: `ASSERT_TRUE(RunUntil([&] { return loaded; }));`
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds frameTime = {});

    /// Closes the scope and opens a new one over the same folder and clock, as a restart of the application would.
    void RestartRuntime();

private:
    void OpenRuntime();

    TempFolder m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::shared_ptr<RecordedLog> m_log = std::make_shared<RecordedLog>();
    std::optional<Runtime> m_runtime;
};

} // namespace orbisk::test
