// What it costs an event to take many subscribers, as a pupil's task instances each subscribe their watcher to the
// push source: ten times the subscribers should cost about ten times as much (a little more, as the list outgrows the
// caches), not a hundred.

#include "bench/support/figures.h"
#include "platform/runtime/event.h"

#include <memory>
#include <vector>

namespace {

using namespace orbisk;

struct Subscriber : Owner {
    void Heard() {}
};

/// Subscribes `count` owners, made beforehand, each with a handler of its own, to a fresh event.
std::function<void()> Subscribing(int count)
{
    auto owners = std::make_shared<std::vector<std::unique_ptr<Subscriber>>>();
    for (int i = 0; i < count; ++i)
        owners->push_back(std::make_unique<Subscriber>());
    return [owners] {
        Event<> event;
        for (const auto& owner : *owners)
            event.Add(owner.get(), &Subscriber::Heard);
        benchmark::DoNotOptimize(event.Count());
    };
}

} // namespace

int main()
{
    const auto [some, tenTimes] =
        bench::TimesInTurns(Subscribing(2'000), Subscribing(20'000), bench::Caches::AsLeft, 5);
    bench::Report("events.subscribe_20000_ms", tenTimes * 1e3);
    bench::ReportAtMost("events.ten_times_the_subscribers", tenTimes / some, 20);
}
