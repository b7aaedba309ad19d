/*
 * Times pieces of work and prints the figures, one line each. The timing functions rest on
 * `TimeOf`, which keeps the shortest run: the cold variant fills the caches and then asks it for a
 * single run, and the paired variant alternates single runs of two pieces of work. The budget
 * reports decide whether the goal is met and leave the printing to one shared helper. The buffer
 * that displaces cached data is the only state kept between calls.
 */
#include "bench/support/figures.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <limits>
#include <unistd.h>
#include <vector>

namespace orbisk::bench {
namespace {

// `met` comes from the unrounded value, so 10.04 against a budget of 10 prints as "10 <=10 OVER".
void ReportLine(std::string_view name, double value, std::string_view relation, double budget, bool met)
{
    fmt::print("{} {:.3g} {}{:g} {}\n", name, value, relation, budget, met ? "ok" : "OVER");
    std::fflush(stdout);
}

/// Writes through twice the largest cache, so that no line of the work before stays cached.
void FillCaches()
{
    static constexpr long FALLBACK_CACHE_BYTES = 32L << 20;
    // Allocated at the first call and reused afterwards. Where sysconf gives 0 or -1 for the cache
    // size, the fallback makes the buffer 64 MiB.
    static std::vector<char> other = [] {
        const long largest = sysconf(_SC_LEVEL3_CACHE_SIZE);
        return std::vector<char>(2 * static_cast<std::size_t>(largest > 0 ? largest : FALLBACK_CACHE_BYTES));
    }();
    // One write for every 64 bytes is enough to pull in a whole cache line of that size.
    for (std::size_t line = 0; line < other.size(); line += 64)
        ++other[line];
    benchmark::DoNotOptimize(other.data());
}

} // namespace

double TimeOf(const std::function<void()>& work, int runs)
{
    // Any measured time is below infinity, so the first run replaces it; with no runs at all,
    // infinity is returned.
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

double TimeOfCold(const std::function<void()>& work, int runs)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        // Stays outside the timed part, because `TimeOf` starts its clock only afterwards.
        FillCaches();
        best = std::min(best, TimeOf(work, 1));
    }
    return best;
}

std::pair<double, double> TimesInTurns(const std::function<void()>& first, const std::function<void()>& second,
                                       Caches caches, int runs)
{
    const auto once = [caches](const std::function<void()>& work) {
        return caches == Caches::Filled ? TimeOfCold(work, 1) : TimeOf(work, 1);
    };
    std::pair<double, double> best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int run = 0; run < runs; ++run) {
        best.first = std::min(best.first, once(first));
        best.second = std::min(best.second, once(second));
    }
    return best;
}

void ReportAtMost(std::string_view name, double value, double budget)
{
    ReportLine(name, value, "<=", budget, value <= budget);
}

void ReportAtLeast(std::string_view name, double value, double budget)
{
    ReportLine(name, value, ">=", budget, value >= budget);
}

void ReportBelow(std::string_view name, double value, double budget)
{
    ReportLine(name, value, "<", budget, value < budget);
}

// 1234.6 prints as 1235, where three figures would give 1.23e+03; 0.01234 prints as 0.0123.
void Report(std::string_view name, double value)
{
    // Three figures, but a thousand milliseconds or more in whole ones.
    fmt::print("{} {}\n", name, value >= 1000 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value));
    std::fflush(stdout);
}

} // namespace orbisk::bench
