#include "bench/support/figures.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <limits>

namespace orbisk::bench {
namespace {

void Report(std::string_view name, double value, std::string_view relation, double budget, bool met)
{
    fmt::print("{} {:.3g} {}{:g} {}\n", name, value, relation, budget, met ? "ok" : "OVER");
    std::fflush(stdout);
}

} // namespace

double TimeOf(const std::function<void()>& work, int runs)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void ReportAtMost(std::string_view name, double value, double budget)
{
    Report(name, value, "<=", budget, value <= budget);
}

void ReportAtLeast(std::string_view name, double value, double budget)
{
    Report(name, value, ">=", budget, value >= budget);
}

} // namespace orbisk::bench
