#include "support/runtime_test.h"

#include "platform/errors.h"
#include "platform/runtime/free_memory.h"
#include "platform/runtime/workers.h"
#include "support/heap_in_use.h"

#include <fstream>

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

// The walk over the allocator's free blocks takes tens of milliseconds, and a still screen asks for it: whoever asks
// goes on meanwhile, and the walk wakes nobody, for a wake-up would count as activity and end the stillness.
TEST_F(RuntimeTest, FreeMemoryIsGivenBackOnAThreadOfItsOwnThatWakesNobody)
{
    const auto wakeUps = std::make_shared<std::atomic<int>>();
    MainLoop::Instance().SetWakeUp([wakeUps] { ++*wakeUps; });
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::thread::id> walkers;
    bool isReleased = false;
    Runtime::Provide<FreeMemoryGiver>(std::make_shared<FreeMemoryGiver>([&] {
        std::unique_lock lock(mutex);
        walkers.push_back(std::this_thread::get_id());
        changed.notify_all();
        // Bounded, so that a walk on the asking thread fails the test rather than hanging it.
        changed.wait_for(lock, 60s, [&] { return isReleased; });
    }));

    GiveBackFreeMemory();
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 60s, [&] { return walkers.size() == 1; }));
    ASSERT_NE(walkers[0], std::this_thread::get_id());
    lock.unlock();
    GiveBackFreeMemory();
    GiveBackFreeMemory();
    lock.lock();
    EXPECT_EQ(walkers.size(), 1u) << "asked during a walk, which still runs";
    isReleased = true;
    changed.notify_all();
    ASSERT_TRUE(changed.wait_for(lock, 60s, [&] { return walkers.size() == 2; })) << "what was asked is not lost";
    EXPECT_EQ(walkers[1], walkers[0]);
    lock.unlock();
    Step();
    EXPECT_EQ(*wakeUps, 0);
}

// Only where the C library's allocator holds the heap: a sanitizer's keeps its own, which a walk does not touch.
#ifndef ORBISK_SANITIZER_HEAP
/// Pages of this process in memory.
std::int64_t ResidentPages()
{
    std::int64_t size = 0;
    std::int64_t resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

TEST_F(RuntimeTest, FreeMemoryGivenBackLeavesTheProcessSmaller)
{
    // Blocks small enough to come from the heap, each held in place by a live one after it, so that freeing them
    // leaves holes that only a walk gives back. The pins are as large as the blocks, and never touched so that they
    // hold no pages: small ones would be carved out of whatever hole earlier tests left, and the blocks would then
    // lie side by side at the top of the heap, which freeing alone gives back.
    constexpr std::size_t BLOCK = 96 * 1024;
    constexpr int BLOCKS = 320;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<std::unique_ptr<char[]>> pins;
    for (int at = 0; at < BLOCKS; ++at) {
        blocks.emplace_back(new char[BLOCK]);
        std::memset(blocks.back().get(), 1, BLOCK);
        pins.emplace_back(new char[BLOCK]);
    }
    const std::int64_t held = ResidentPages();
    blocks.clear();
    const std::int64_t freed = ResidentPages();
    ASSERT_GT(freed, held - static_cast<std::int64_t>(BLOCKS * BLOCK / 2) / pageSize)
        << "freeing gave them back already";

    GiveBackFreeMemory();
    EXPECT_TRUE(RunUntil(
        [&] { return ResidentPages() < freed - static_cast<std::int64_t>(BLOCKS * BLOCK * 3 / 4) / pageSize; }));
}
#endif

/// Answers that arrive together, each a few milliseconds of reading: a run stops once half a frame has gone, in order,
/// and wakes the loop for the rest, so that a frame or a timer can come between.
TEST_F(RuntimeTest, PostedWorkThatOutlastsHalfAFrameLeavesTheRestForTheNextRunAndWakesIt)
{
    MainLoop& loop = MainLoop::Instance();
    int wakeUps = 0;
    loop.SetWakeUp([&wakeUps] { ++wakeUps; });
    std::vector<int> ran;
    for (int answer = 0; answer < 5; ++answer)
        loop.Post({this, [&, answer] {
                       ran.push_back(answer);
                       GetClock().Advance(3ms);
                   }});
    ASSERT_EQ(wakeUps, 1);

    loop.RunPosted();
    EXPECT_THAT(ran, testing::ElementsAre(0, 1, 2)) << "9 ms of 3 ms answers";
    EXPECT_EQ(wakeUps, 2);
    loop.RunPosted();
    EXPECT_THAT(ran, testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(wakeUps, 2) << "nothing left to wake for";

    // One long answer still runs whole, and alone.
    loop.Post({this, [&] { GetClock().Advance(40ms); }});
    loop.Post({this, [&] { ran.push_back(5); }});
    loop.RunPosted();
    EXPECT_EQ(ran.size(), 5u);
    loop.RunPosted();
    EXPECT_EQ(ran.size(), 6u);
    loop.SetWakeUp(nullptr);
}

} // namespace
} // namespace orbisk
