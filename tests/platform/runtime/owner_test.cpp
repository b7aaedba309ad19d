/*
 * Checks how an owner's lifetime token is created, shared and ended. The token is made only on
 * request, so unused owners must cost no extra heap, yet an end that comes before or during the
 * first request must still be seen. Pinning a token keeps a shared owner alive, and threads may
 * ask while the owner is being ended or is still under construction.
 */
#include "platform/runtime/owner.h"
#include "support/heap_in_use.h"

#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <vector>

namespace orbisk {
namespace {

constexpr int COUNT = 10'000;

// Lets a test end the lifetime while the object itself still exists.
struct Ending : Owner {
    using Owner::EndLifetime;
};

TEST(Owner, NeverAskedForItsLifetimeCostsNoHeapOfItsOwn)
{
    // Members and locals: nothing beyond the object itself.
    std::int64_t before = test::HeapBytesInUse();
    std::vector<Owner> members(COUNT);
    // The vector's own storage is subtracted, leaving only what the owners allocated besides.
    const std::int64_t membersCost = test::HeapBytesInUse() - before - COUNT * std::int64_t{sizeof(Owner)};
    EXPECT_LT(membersCost, COUNT * 4) << "bytes beyond the objects, for " << COUNT << " owners";

    // Made shared: the object and the shared pointer's block, no second allocation.
    std::vector<std::shared_ptr<Owner>> made;
    // Reserved before measuring, so that growth of the vector is not counted as a cost of the
    // owners.
    made.reserve(COUNT);
    before = test::HeapBytesInUse();
    for (int i = 0; i < COUNT; ++i)
        made.push_back(Make<Owner>());
    const std::int64_t perMade = (test::HeapBytesInUse() - before) / COUNT;
    EXPECT_LE(perMade, std::int64_t{sizeof(Owner)} + 40) << "bytes per owner from Make";
    for (const auto& owner : made)
        EXPECT_EQ(owner->KeepAlive(), owner);
}

TEST(Owner, LifetimeAskedLateStillTellsTheEnd)
{
    Ending alone;
    const Lifetime first = alone.GetLifetime();
    EXPECT_EQ(first, alone.GetLifetime());
    EXPECT_TRUE(first.IsAlive());
    // An owner on the stack can be pinned while alive, though no shared pointer holds it and
    // KeepAlive has none to give.
    EXPECT_NE(first.Pin(), nullptr);
    EXPECT_EQ(alone.KeepAlive(), nullptr);
    const Ending copy = alone;
    EXPECT_NE(copy.GetLifetime(), first) << "a copy is a new owner";
    alone.EndLifetime();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(copy.GetLifetime().IsAlive());

    Ending endedFirst;
    // No token exists yet, so the owner must remember its end for those who ask later.
    endedFirst.EndLifetime();
    EXPECT_FALSE(endedFirst.GetLifetime().IsAlive()) << "asked only after the end";
    EXPECT_EQ(endedFirst.GetLifetime().Pin(), nullptr);

    Lifetime ofMade;
    {
        auto made = Make<Owner>();
        ofMade = made->GetLifetime();
        // The pin shares ownership with made. Both go at the end of the block, and the token
        // outside then reports the end.
        const auto pin = ofMade.Pin();
        EXPECT_EQ(pin, made);
    }
    EXPECT_FALSE(ofMade.IsAlive());
    EXPECT_EQ(ofMade.Pin(), nullptr);
}

TEST(Owner, ThreadsAskingAtOnceShareOneLifetimeAndAnEndIsNeverLost)
{
    for (int round = 0; round < 200; ++round) {
        const auto owner = Make<Ending>();
        Lifetime seen[2];
        // Three arrivals release the latch, so both requests and the end start together and their
        // order varies by round.
        std::latch start(3);
        std::jthread first([&] { start.arrive_and_wait(), seen[0] = owner->GetLifetime(); });
        std::jthread second([&] { start.arrive_and_wait(), seen[1] = owner->GetLifetime(); });
        std::jthread ending([&] { start.arrive_and_wait(), owner->EndLifetime(); });
        first.join();
        second.join();
        ending.join();
        // Whichever came first, both threads must hold the same token, and it must show the end.
        ASSERT_EQ(seen[0], seen[1]) << "round " << round;
        ASSERT_FALSE(seen[0].IsAlive()) << "round " << round;
        // Ending the lifetime does not destroy the object, which its shared pointer still holds.
        ASSERT_EQ(owner->KeepAlive(), owner) << "round " << round;
    }
}

TEST(Owner, ConstructorMayHandItsLifetimeToAThreadBeforeMakeHasFinished)
{
    struct Early : Owner {
        // The thread starts inside the constructor, when Make has not yet returned a shared
        // pointer. The token must already read as alive, and the pin taken after the latch opens
        // must hold the finished object.
        explicit Early(std::latch& made)
            : worker([lifetime = GetLifetime(), &made, this] {
                  alive = lifetime.IsAlive();
                  made.wait();
                  pinned = lifetime.Pin();
              })
        {}
        // These two come before the worker because members are initialized in declaration order
        // and the thread uses both at once. Destruction runs in reverse, so the worker is joined
        // before they go.
        std::atomic<bool> alive = false;
        std::shared_ptr<const void> pinned;
        std::jthread worker;
    };
    for (int round = 0; round < 50; ++round) {
        std::latch made(1);
        auto early = Make<Early>(made);
        const Lifetime lifetime = early->GetLifetime();
        made.count_down();
        early->worker.join();
        EXPECT_TRUE(early->alive);
        ASSERT_EQ(early->pinned, early) << "the pin holds the object that Make shared";
        // The object holds a pin on itself; unless it is dropped, the reset below would not
        // destroy it and the token would stay alive.
        early->pinned.reset();
        early.reset();
        EXPECT_FALSE(lifetime.IsAlive());
    }
}

} // namespace
} // namespace orbisk
