#include "support/runtime_test.h"

#include "platform/errors.h"
#include "platform/runtime/workers.h"

namespace orbisk {
namespace {

using test::RuntimeTest;

struct Journal {
    std::shared_ptr<std::string> text = std::make_shared<std::string>();
};

struct Inner {
    ~Inner() { *Runtime::Get<Journal>().text += "inner "; }
};

struct Outer : Owner {
    void AfterConstruction() override
    {
        EXPECT_EQ(&Runtime::Get<Outer>(), this);
        Runtime::Get<Inner>();
    }
    ~Outer() override { *Runtime::Get<Journal>().text += "outer "; }
};

TEST(Runtime, StopsASleepingWorkerThenClosesServicesBeforeThoseTheyUse)
{
    std::shared_ptr<std::string> text;
    {
        const Runtime runtime;
        text = Runtime::Get<Journal>().text;
        Runtime::Get<Outer>();
        Runtime::OnClosing().Add(Callback<>::Unowned([&] { *text += "closing "; }));
        Workers::Instance().Start("sleeper", [&](std::stop_token stop) {
            if (!Sleep(1h, stop))
                *text += "stopped ";
        });
    }
    EXPECT_EQ(*text, "closing stopped outer inner ");
    EXPECT_THROW(Runtime::Get<Journal>(), InvalidOperationError);
}

TEST_F(RuntimeTest, ThreadsThatRaceForAServiceShareOne)
{
    std::array<Journal*, 8> seen{};
    {
        std::vector<std::jthread> threads;
        for (Journal*& slot : seen)
            threads.emplace_back([&slot] { slot = &Runtime::Get<Journal>(); });
    }
    EXPECT_THAT(seen, testing::Each(&Runtime::Get<Journal>()));
}

TEST_F(RuntimeTest, ServiceThatCannotBeMadeIsAnErrorEachTime)
{
    struct Circular {
        Circular() { Runtime::Get<Circular>(); }
    };
    struct Abstract {
        virtual ~Abstract() = default;
        virtual void Act() = 0;
    };
    EXPECT_THROW(Runtime::Get<Circular>(), InvalidOperationError);
    EXPECT_FALSE(Runtime::Find<Circular>());
    EXPECT_THROW(Runtime::Get<Abstract>(), InvalidOperationError);
}

TEST_F(RuntimeTest, WorkerSleepsOnTheSteppedClockAndItsPostWakesTheMainThread)
{
    MainLoop& loop = MainLoop::Instance();
    const auto wakeUps = std::make_shared<std::atomic<int>>();
    loop.SetWakeUp([wakeUps] { ++*wakeUps; });
    bool ranOnMainThread = false;
    const Worker worker = Workers::Instance().Start("poster", [&](std::stop_token stop) {
        if (Sleep(1h, stop))
            loop.Post({this, [&] { ranOnMainThread = loop.IsMainThread(); }});
    });

    ASSERT_TRUE(RunUntil([&] { return GetClock().Sleepers() == 1; }));
    Step(59min);
    EXPECT_EQ(GetClock().Sleepers(1min), 1);
    Step(1min);
    ASSERT_TRUE(RunUntil([&] { return ranOnMainThread && !worker.IsRunning(); }));
    EXPECT_GE(*wakeUps, 1);
}

TEST_F(RuntimeTest, FrameSurvivesThrowingAndEndlessPostedWork)
{
    MainLoop& loop = MainLoop::Instance();
    Callback<> again;
    again = {this, [&] { loop.Post(again); }};
    loop.Post({this, [] { throw Error("posted"); }});
    loop.Post(again);

    bool finished = false;
    loop.On(FramePhase::Update).Add(this, [] { throw Error("update"); });
    loop.On(FramePhase::Update).Add(this, [&] { finished = true; });
    Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(Log().TakeExceptions().size(), 2u);
}

} // namespace
} // namespace orbisk
