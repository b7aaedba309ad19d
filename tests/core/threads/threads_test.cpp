/*
 * Exercises named worker threads and the queue that hands work to the main thread. The thread
 * tests start workers through the shared ThreadsManager, keep the returned handles, and pump with
 * RunUntil until the state they wait for is reached, so a 59-minute sleep costs no real time. The
 * dispatcher test fills the queue from a foreign thread, joins that thread, and then drains the
 * queue by hand, which fixes the order of what it records.
 */
#include "core/log/debugger.h"
#include "core/log/qel_exception.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/threads_manager.h"
#include "support/runtime_test.h"

namespace orbisk::qel3 {
namespace {

using namespace testing;
using Dispatcher = KilnMainThreadDispatcher;

void SleepLong(std::stop_token stop)
{
    Sleep(59min, stop);
}

class ThreadsTest : public test::RuntimeTest {
protected:
    ThreadsManager& m_threads = ThreadsManager::Instance();
};

TEST_F(ThreadsTest, ANameHasOneLiveThread)
{
    const Worker first = m_threads.Start(SleepLong, "ping").value();
    EXPECT_THAT([&] { m_threads.Start(SleepLong, "ping"); },
                ThrowsMessage<QELException>(StrEq("x_00008: thread with same name still alive. Name=ping")));

    // At this level a refused Start gives back an empty result; the same call threw just before.
    Debugger::SetLevel(Debugger::LevelType::Disabled);
    bool listenerSawItAlive = false;
    // The listener calls back into the manager from within the refused Start, so logging under a
    // non-recursive lock would hang here.
    Debugger::OnLog().Add(this, [&] { listenerSawItAlive = m_threads.IsAlive("ping"); });
    EXPECT_FALSE(m_threads.Start(SleepLong, "ping"));
    EXPECT_TRUE(listenerSawItAlive);
    EXPECT_EQ(m_threads["ping"]->Id(), first.Id());

    // An hour outlasts the 59 minutes, so the worker ends by itself and frees its name.
    ASSERT_TRUE(RunUntil([&] { return !first.IsRunning(); }, 1h));
    EXPECT_FALSE(m_threads.IsAlive("ping"));
    EXPECT_TRUE(m_threads.Start(SleepLong, "ping"));
    // The old handle shares its name with the successor, and aborting it must not touch that one.
    EXPECT_FALSE(m_threads.Abort(first));
    EXPECT_TRUE(m_threads.IsAlive("ping"));
}

TEST_F(ThreadsTest, AbortsEndLongSleepsWithoutAnyTimePassing)
{
    const Worker ended = m_threads.Start([](std::stop_token) {}, "ended").value();
    std::vector<Worker> sleepers;
    for (const char* name : {"a", "b", "c", "d"})
        sleepers.push_back(m_threads.Start(SleepLong, name).value());
    // Waiting for four registered sleepers and the finished fifth keeps the count independent of
    // thread scheduling.
    ASSERT_TRUE(RunUntil([&] { return GetClock().Sleepers() == 4 && !ended.IsRunning(); }));
    EXPECT_EQ(m_threads.CountAlive(), 4);

    // A finished thread can still be looked up by name, until the next Abort, even one for an
    // unknown name.
    EXPECT_TRUE(m_threads["ended"]);
    EXPECT_FALSE(m_threads.Abort("never started"));
    EXPECT_FALSE(m_threads["ended"]);

    EXPECT_TRUE(m_threads.Abort("a"));
    EXPECT_TRUE(m_threads.Abort(sleepers[1]));
    ASSERT_TRUE(RunUntil([&] { return !sleepers[0].IsRunning() && !sleepers[1].IsRunning(); }));
    EXPECT_EQ(m_threads.CountAlive(), 2);

    m_threads.AbortAll();
    // The count drops at once, before the threads have returned; the wait below covers their real
    // end.
    EXPECT_EQ(m_threads.CountAlive(), 0);
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(sleepers, &Worker::IsRunning); }));
}

TEST_F(ThreadsTest, AThreadCanHandItsNameToASuccessor)
{
    // Runs on the thread that holds the name: without aborting itself first, its Start would be
    // refused.
    const auto restart = [](std::stop_token) {
        ThreadsManager::Instance().Abort("refresh");
        ThreadsManager::Instance().Start(SleepLong, "refresh");
    };
    const Worker first = m_threads.Start(restart, "refresh").value();
    ASSERT_TRUE(RunUntil([&] { return !first.IsRunning(); }));
    EXPECT_TRUE(m_threads.IsAlive("refresh"));
}

Task TwoSteps(std::vector<std::string>* steps)
{
    steps->push_back("routine");
    co_await NextFrame();
    steps->push_back("routine again");
}

TEST_F(ThreadsTest, QueuedItemsRunInOrderOnTheMainThreadWhateverTheyThrow)
{
    std::vector<std::string> steps;
    const Callback<const std::string&> record{
        this, [&](const std::string& step) { steps.push_back(Dispatcher::IsMainThread() ? step : "wrong thread"); }};
    std::thread([&] {
        Dispatcher::Enqueue({this, [&] { Dispatcher::Enqueue(record, "follow-up"); }});
        Dispatcher::Enqueue({this, [] { throw Error("broken"); }});
        Dispatcher::Enqueue(TwoSteps(&steps));
        Dispatcher::Enqueue(record, "handler");
    }).join();
    EXPECT_THAT(steps, IsEmpty());

    MainLoop::Instance().RunPosted();
    // The first item queues "follow-up" behind the three items already waiting, so it comes last.
    // The item that throws is logged and does not stop those after it.
    EXPECT_THAT(steps, ElementsAre("routine", "handler", "follow-up"));
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(HasSubstr("broken")));
    Step();
    EXPECT_EQ(steps.back(), "routine again");
}

} // namespace
} // namespace orbisk::qel3
