#include "support/runtime_test.h"

#include "platform/storage/settings.h"

#include <iostream>

namespace orbisk::test {
namespace {

// Only a failing test waits this long. The sanitizers make every frame several times dearer, and on a busy machine a
// wait that takes many frames would otherwise run out though nothing is wrong.
constexpr auto PATIENCE = IsSlowedBySanitizers() ? 120s : 40s;

} // namespace

RuntimeTest::RuntimeTest()
{
    OpenRuntime();
}

RuntimeTest::~RuntimeTest()
{
    // The members of the derived fixture are gone, so its handlers must not see the scope close.
    EndLifetime();
    m_runtime.reset();
    EXPECT_THAT(m_log->TakeExceptions(), testing::IsEmpty()) << "exceptions were logged";
    if (HasFailure())
        std::cerr << "Log of the failed test:\n" << m_log->Text();
}

void RuntimeTest::Step(Seconds duration)
{
    m_clock->Advance(duration);
    MainLoop::Instance().Tick();
}

void RuntimeTest::RunFor(Seconds duration, Seconds frameTime)
{
    for (Seconds left = duration; left > 1ns; left -= frameTime)
        Step(std::min(left, frameTime));
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, Seconds frameTime)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        MainLoop::Instance().WaitForPosted(1ms);
        Step(frameTime);
    }
    return true;
}

void RuntimeTest::RestartRuntime()
{
    m_runtime.reset();
    OpenRuntime();
}

void RuntimeTest::OpenRuntime()
{
    m_runtime.emplace(m_clock);
    Runtime::Provide<LogSink>(m_log);
    Settings::Instance().Set("paths.root", TempPath().string());
    // Game time counts from the first frame.
    MainLoop::Instance().Tick();
}

} // namespace orbisk::test
