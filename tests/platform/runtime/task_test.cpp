/*
 * Drives small coroutines on a TaskHost frame by frame and checks the order in which they ran.
 * Mark writes `<name` before its wait and `name>` after it into one shared string, so the text
 * shows what ran in which Step. Taken empties that string, so a check after it covers only what
 * happened since.
 */
#include "platform/runtime/task.h"

#include "platform/errors.h"
#include "support/runtime_test.h"

namespace orbisk {
namespace {

struct TaskTest : test::RuntimeTest {
    Task Mark(std::string name, TaskWait wait)
    {
        trace += "<" + name;
        co_await wait;
        trace += name + ">";
    }

    Task Do(std::function<void()> action)
    {
        action();
        co_return;
    }

    // The name is written only if the child ends normally; a stopped or throwing child leaves no
    // trace of its parent.
    Task Then(Task child, std::string name)
    {
        co_await std::move(child);
        trace += name;
    }

    Task After(TaskHandle other)
    {
        co_await other;
        trace += "after";
    }

    // `held` lives in the coroutine's frame, so its use count tells the test whether that frame
    // has been destroyed.
    Task Interrupt(std::function<void()> interrupt, [[maybe_unused]] std::shared_ptr<int> held)
    {
        co_await NextFrame();
        interrupt();
        trace += "rest of the step";
        co_await NextFrame();
        trace += ", next step";
    }

    std::string Taken() { return std::exchange(trace, {}); }

    std::string trace;
    TaskHost host;
};

TEST_F(TaskTest, RunsAtOnceAndEveryWaitSuspends)
{
    host.Start(Mark("e", EndOfFrame()));
    host.Start(Mark("z", Wait(0s)));
    host.Start(Then(Do([] {}), "child"));
    host.Start(After({}));
    // The child without a wait and the empty handle have nothing to wait for, yet their awaiting
    // tasks still write nothing before the next Step.
    EXPECT_EQ(Taken(), "<e<z");
    Step();
    // Tasks resume in the order of their start, except that `e`, started first, comes last because
    // it waits for the end of the frame.
    EXPECT_EQ(Taken(), "z>childaftere>");
}

TEST_F(TaskTest, TaskStartedInAFrameWaitsForTheNextButSeesThisOneEnd)
{
    MainLoop::Instance().Post({this, [this] {
                                   host.Start(Mark("n", NextFrame()));
                                   host.Start(Mark("e", EndOfFrame()));
                               }});
    Step();
    EXPECT_EQ(Taken(), "<n<ee>");
    Step();
    EXPECT_EQ(Taken(), "n>");
}

TEST_F(TaskTest, OnlyGameTimeFollowsTheTimeScale)
{
    MainLoop::Instance().SetTimeScale(0);
    host.Start(After(host.Start(Mark("g", Wait(1s)))));
    host.Start(Mark("u", WaitUnscaled(1h)));
    Step(1h);
    EXPECT_EQ(Taken(), "<g<uu>");

    MainLoop::Instance().SetTimeScale(1);
    RunFor(0.9s, 0.1s);
    EXPECT_EQ(Taken(), "");
    Step(0.1s);
    EXPECT_EQ(Taken(), "g>after");
}

TEST_F(TaskTest, EndsItselfAtItsNextWaitAndFreesItsFrames)
{
    std::unique_ptr<TaskHost> own;
    TaskHandle handle;
    const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { own->SetActive(false); }, [&] { own.reset(); }};
    for (const auto& way : ways) {
        own = std::make_unique<TaskHost>();
        const auto held = std::make_shared<int>();
        handle = own->Start(Then(Interrupt(way, held), ", parent"));
        // The interrupt runs inside the resumed coroutine, so even a destroyed host must let it
        // run on to its next co_await.
        Step();
        EXPECT_FALSE(handle.IsRunning());
        // Only the local pointer is left.
        EXPECT_EQ(held.use_count(), 1);
        Step();
        EXPECT_EQ(Taken(), "rest of the step");
    }
}

TEST_F(TaskTest, InactiveHostStartsNothing)
{
    host.SetActive(false);
    EXPECT_FALSE(host.Start(Mark("a", NextFrame())).IsRunning());
    EXPECT_EQ(trace, "");
}

TEST_F(TaskTest, ExceptionOfAChildEndsItsParentAndIsLogged)
{
    const auto handle = host.Start(Then(Do([] { throw Error("broken"); }), "parent"));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(trace, "");
    EXPECT_THAT(Log().TakeExceptions(), testing::ElementsAre("Task: broken"));
}

} // namespace
} // namespace orbisk
