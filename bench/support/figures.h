#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string_view>
#include <utility>

namespace orbisk::bench {

/// Seconds that one call of `work` takes: the best of several runs, which is the one least disturbed by the machine.
/// Pass results to `benchmark::DoNotOptimize`.
double TimeOf(const std::function<void()>& work, int runs = 15);

/// The same, with the processor's caches filled with other data before each run, as for work that meets its data
/// once. Run after run, the same work would find its data still cached, the more of it the smaller the work is.
double TimeOfCold(const std::function<void()>& work, int runs = 15);

enum class Caches { AsLeft, Filled };

/// Seconds that one call of each of `first` and `second` takes, the best of several runs each, run in turns so that
/// a change in the load of the machine falls on both alike. For figures that compare two pieces of work. With
/// `Caches::Filled`, each run starts as in `TimeOfCold`.
std::pair<double, double> TimesInTurns(const std::function<void()>& first, const std::function<void()>& second,
                                       Caches caches = Caches::AsLeft, int runs = 15);

/// Print one line each: `name value budget ok|OVER`.
void ReportAtMost(std::string_view name, double value, double budget);
void ReportAtLeast(std::string_view name, double value, double budget);
/// For a goal that the figure must stay under: `name value <budget ok|OVER`.
void ReportBelow(std::string_view name, double value, double budget);

/// A figure without a budget, told beside others: `name value`.
void Report(std::string_view name, double value);

} // namespace orbisk::bench
