#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string_view>

namespace orbisk::bench {

/// Seconds that one call of `work` takes: the best of several runs, which is the one least disturbed by the machine.
/// Pass results to `benchmark::DoNotOptimize`.
double TimeOf(const std::function<void()>& work, int runs = 15);

/// Print one line each: `name value budget ok|OVER`.
void ReportAtMost(std::string_view name, double value, double budget);
void ReportAtLeast(std::string_view name, double value, double budget);

} // namespace orbisk::bench
