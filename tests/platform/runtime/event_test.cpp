/*
 * Exercises events and delegates, whose handlers are tied to an owner and stop running once that
 * owner's lifetime ends. Handlers may add, remove, destroy owners or destroy the event itself
 * while a raise is under way, and other threads may change the list at the same time. Most tests
 * let handlers append to one string, so that its text shows which ran and in what order. The
 * memory tests compare heap use before and after many operations.
 */
#include "platform/runtime/event.h"
#include "support/heap_in_use.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace orbisk {
namespace {

// The handlers take both, one or none of the event's arguments, since an event may call a member
// that accepts fewer. The string belongs to the test, so it can be read after the listener is
// gone.
struct Listener : Owner {
    explicit Listener(std::string& heard) : heard(heard) {}
    void Both(const std::string& text, int number) { heard += text + std::to_string(number); }
    void First(const std::string& text) { heard += text; }
    void Neither() { heard += "-"; }

    std::string& heard;
};

using Sample = Event<const std::string&, int>;

constexpr int COUNT = 10'000;

TEST(Event, RunsInOrderAndRemovesOneOccurrence)
{
    std::string heard;
    Listener listener(heard), other(heard);
    Sample event;
    event.Add(&listener, &Listener::Both);
    event.Add(&listener, &Listener::Neither);
    event.Add(&listener, &Listener::Both);
    // This adds nothing, because the same owner and member are already on the list. The raise then
    // gives "a" from First, "a1", "-" and "a1".
    event.AddUnique(&listener, &Listener::Neither);
    event.AddFirst({&listener, &Listener::First});
    event.Raise("a", 1);
    EXPECT_EQ(heard, "aa1-a1");

    heard.clear();
    // The owner is part of the match, so naming another listener removes nothing.
    event.Remove(&other, &Listener::Neither);
    // Of two equal handlers the later one goes: First, Both and Neither remain, which gives "b",
    // "b2" and "-".
    event.Remove(&listener, &Listener::Both);
    event.Raise("b", 2);
    EXPECT_EQ(heard, "bb2-");

    event.Add(&listener, [] {});
    event.RemoveAll(&listener);
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Event, SkipsAnOwnerThatDiesDuringTheRaise)
{
    std::string heard;
    Listener killer(heard);
    auto plain = std::make_unique<Listener>(heard);
    auto shared = Make<Listener>(heard);
    Sample event;
    // This runs first and destroys the two owners whose handlers come next in the same raise. One
    // is held by a plain unique pointer and the other was made shared; neither handler may run.
    event.Add(&killer, [&] {
        plain.reset();
        shared.reset();
    });
    event.Add(plain.get(), &Listener::Neither);
    event.Add(shared.get(), &Listener::Neither);
    event.Raise("", 0);
    EXPECT_EQ(heard, "");
    // Handlers of dead owners are not counted, so only the killer's is left.
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, HandlerMayDropItsOwnerAndDestroyTheSender)
{
    std::string heard;
    auto listener = Make<Listener>(heard);
    Listener later(heard);
    auto event = std::make_unique<Sample>();
    // The raise has to keep the owner and the running handler alive until the call returns: self
    // is stored in the handler and is used after both the event and the last outside pointer to
    // the listener are gone. The rest of the list must outlive the event too, so the later handler
    // still adds "x7".
    event->Add(listener.get(), [&, self = listener.get()] {
        event->RemoveAll(self);
        event.reset();
        listener.reset();
        self->Neither();
    });
    event->Add(&later, &Listener::Both);
    event->Raise("x", 7);
    EXPECT_EQ(heard, "-x7");
}

TEST(Event, LetsGoOfWhatTheHandlersOfDeadOwnersHeldAsNewOnesComeIn)
{
    std::string heard;
    Listener alive(heard);
    const auto held = std::make_shared<int>(0);
    Sample event;
    {
        // The owners die together at the end of this block, leaving 1000 dead handlers that each
        // hold a copy of the shared pointer.
        std::vector<std::unique_ptr<Listener>> gone;
        for (int i = 0; i < 1000; ++i) {
            gone.push_back(std::make_unique<Listener>(heard));
            event.Add(gone.back().get(), [held] {});
        }
    }
    ASSERT_EQ(event.Count(), 0u);
    // However many subscribers came and went, the list sweeps them out within a few inserts per dead handler.
    for (int i = 0; i < 2000 && held.use_count() > 1; ++i)
        event.Add(&alive, &Listener::Neither);
    // One use means that only the test's own pointer is left.
    EXPECT_EQ(held.use_count(), 1);
    event.Raise("", 0);
    EXPECT_FALSE(heard.empty());
}

TEST(Event, RaiseAndClearKeepsWhatHandlersAdd)
{
    std::string heard;
    Listener listener(heard);
    Event<> event;
    // The first call runs this handler and clears it, but the one it adds must stay. The second
    // call runs that one, and the third finds nothing, so a single dash is heard.
    event.Add(&listener, [&] { event.Add(&listener, &Listener::Neither); });
    event.RaiseAndClear();
    EXPECT_EQ(heard, "");
    event.RaiseAndClear();
    event.RaiseAndClear();
    EXPECT_EQ(heard, "-");
}

TEST(Event, TakesChangesFromOtherThreadsWhileRaising)
{
    Event<> event;
    std::jthread changer([&] {
        for (int i = 0; i < 2000; ++i) {
            // The owner dies at the end of each pass. Even passes leave a dead handler behind and
            // odd ones remove it first, so both paths meet the raises on the main thread.
            const auto owner = Make<Owner>();
            event.Add(owner.get(), [] {});
            if (i % 2)
                event.RemoveAll(owner.get());
        }
    });
    for (int i = 0; i < 2000; ++i)
        event.Raise();
    changer.join();
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Event, KeepsEveryHandlerWhenThreadsAddTheFirstOnesAtOnce)
{
    // An event makes its list on the first insert: two first inserts at once must end in one list that has both.
    const auto owner = Make<Owner>();
    for (int round = 0; round < 200; ++round) {
        Event<> event;
        EXPECT_TRUE(event.IsEmpty());
        // Asking, removing and raising must all work before there is a list.
        event.Remove({owner.get(), [] {}});
        event.Raise();
        std::atomic<int> ready = 0;
        const auto add = [&] {
            // Each thread waits here for the other, so that the two inserts come as close together
            // as possible.
            ++ready;
            while (ready < 2) {
            }
            event.Add(owner.get(), [] {});
        };
        std::jthread first(add), second(add);
        first.join();
        second.join();
        ASSERT_EQ(event.Count(), 2U) << "round " << round;
    }
}

TEST(Event, LetsGoOfItsListOnceTheLastHandlerLeaves)
{
    std::string heard;
    Listener listener(heard);
    // Asked before the measurement, so that the lifetime's own memory is not charged to the
    // events.
    listener.GetLifetime();
    std::vector<Event<>> events(COUNT);
    // Each way of emptying a list: removal by handler or by owner, clearing, and the two that hand the list out.
    const std::vector<std::function<void(Event<>&)>> empties = {
        [&](Event<>& event) { event.Remove(&listener, &Listener::Neither); },
        [&](Event<>& event) { event.RemoveAll(&listener); },
        [](Event<>& event) { event.Clear(); },
        [](Event<>& event) { event.RaiseAndClear(); },
        [](Event<>& event) { event.TakeHandlers(); },
    };
    const std::int64_t before = test::HeapBytesInUse();
    for (int i = 0; i < COUNT; ++i) {
        events[i].Add(&listener, &Listener::Neither);
        // With five ways and 10,000 events, each way empties 2,000 of them.
        empties[i % empties.size()](events[i]);
    }
    const std::int64_t kept = test::HeapBytesInUse() - before;
    // The limit averages four bytes per event, less than a single pointer on a 64-bit platform, so
    // a list kept by each would fail.
    EXPECT_LT(kept, COUNT * 4) << "bytes kept by " << COUNT << " events that were subscribed to and emptied";
    // Of the five ways only RaiseAndClear runs the handler, hence a fifth of the count.
    EXPECT_EQ(heard, std::string(COUNT / 5, '-'));

    heard.clear();
    for (Event<>& event : events) {
        event.Add(&listener, &Listener::Neither);
        event.Raise();
    }
    EXPECT_EQ(heard, std::string(COUNT, '-')) << "an emptied event takes new handlers";
}

TEST(Event, AsksNoOwnerToMakeALifetimeToRemoveItsHandlers)
{
    std::string heard;
    Listener listener(heard);
    Event<> event;
    event.Add(&listener, &Listener::Neither);
    // Made before the measurement, so that only what RemoveAll allocates is counted. An owner that
    // was never asked for a lifetime cannot have a handler here, so the search needs none made.
    std::vector<Listener> strangers(COUNT, Listener(heard));
    const std::int64_t before = test::HeapBytesInUse();
    for (Listener& stranger : strangers)
        event.RemoveAll(&stranger);
    EXPECT_LT(test::HeapBytesInUse() - before, COUNT * 4) << "bytes made by asking " << COUNT << " owners";
    EXPECT_EQ(event.Count(), 1U);
    event.RemoveAll(&listener);
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Delegate, GivesNoResultOnceItsOwnerIsGone)
{
    auto owner = Make<Owner>();
    // The call returns an optional, empty once the owner has died, so a caller can tell "no
    // answer" from a result.
    const Delegate<int(int)> twice{owner.get(), [](int value) { return 2 * value; }};
    EXPECT_EQ(twice(4), 8);
    owner.reset();
    EXPECT_FALSE(twice);
    EXPECT_EQ(twice(4), std::nullopt);
}

TEST(Make, RunsTheSecondStepWithOverridesAndSharingInEffect)
{
    struct Base : virtual Owner {
        // Make calls this once the object is shared, then passes its own arguments to
        // InitializeFrom. Both run after construction, so Name reaches the override in Derived;
        // from Base's constructor it would give "base".
        void AfterConstruction() override { steps += SharedFrom(this) ? "shared " : "alone "; }
        void InitializeFrom(const std::string& text) { steps += Name() + text; }
        virtual std::string Name() const { return "base"; }
        std::string steps;
    };
    struct Derived : Base {
        std::string Name() const override { return "derived"; }
    };
    EXPECT_EQ(Make<Derived>("!")->steps, "shared derived!");
}

} // namespace
} // namespace orbisk
