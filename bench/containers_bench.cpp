// What it costs to turn a page of search results into typed containers, against parsing its text alone.

#include "bench/support/figures.h"
#include "core/containers/json_container.h"
#include "core/values/localized_string.h"
#include "platform/runtime/runtime.h"

#include <climits>
#include <malloc.h>

namespace {

using namespace orbisk;
using namespace orbisk::qel3;

struct LessonPayload : QEL3JsonObject {
    int SerializatorVersion() const override { return 1; }

    void MapFields(const JsonFields& fields) override
    {
        fields.Required("name", name);
        fields.Required("description", description);
        fields.Required("icon_name", iconName);
        fields.Required("subjects", subjects);
        fields.Since(1).Required("order", order);
    }

    LocalizedString name;
    LocalizedString description;
    std::string iconName;
    std::vector<int> subjects;
    int order = 0;
};

constexpr std::string_view CONTAINER = R"({{
"url":"https://school.invalid/containers/{0:032x}/","uuid":"{0:032x}","name":"lesson_{0}","perm":"PUBLIC",
"owner":"https://school.invalid/users/excel/","created":"2017-10-11T13:28:38.418528Z",
"last_modified":"2020-04-30T08:00:01.000123Z","notify_users":[],"payload_schema":"default","etag":null,"size":412,
"cache_max_age":86400,"watchdogs":null,"index_payload_fields":"value.order","expire":null,
"payload":{{"type":1020,"value":{{"sv":1,"icon_name":"000_default","subjects":[1,4,9],"order":{0},
"name":{{"sv":0,"default":"Rivers {0}","dict":{{"uk":"Річки Європи {0}","en":"Rivers of Europe {0}"}}}},
"description":{{"sv":0,"default":"Follow the great rivers from their sources to the sea.",
"dict":{{"uk":"Пройди великими річками від витоків до моря."}}}}}}}}}})";

std::string PageOf(int count)
{
    std::string results;
    for (int i = 0; i < count; ++i)
        results += (i > 0 ? "," : "") + fmt::format(CONTAINER, i);
    return fmt::format(R"({{"count":{},"next":null,"results":[{}]}})", count, results);
}

/// Reads the page into typed containers.
std::function<void()> Reading(const std::string& page)
{
    using Lessons = std::vector<std::shared_ptr<JsonContainer<LessonPayload>>>;
    return [&page] { benchmark::DoNotOptimize(Read<Lessons>(ParseJson(page), "results")); };
}

} // namespace

// A page arrives once, so each run starts from cold caches. Read again and again, a page of 1,000 containers would
// find its text and its memory still cached (some 6 MB with the document and the containers), and one of 10,000
// would not: the figure would then weigh the size of the processor's cache rather than how reading scales. Each pair
// is measured in turns, so that the load of the machine weighs on both alike.
//
// Each run also drops what it read, and the allocator gives the end of its heap back to the system once more than
// 128 KB lie free there. How much that is depends on where the few blocks that stay fall, not on the reading: the
// larger page gave back 21 MB a run in one build and 43 MB in the next, which the run after faulted in again page by
// page, while the smaller gave back nothing. Keeping the freed heap lets both pages meet the same allocator.
int main()
{
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    const Runtime runtime;
    const std::string page = PageOf(1'000);
    const std::string tenTimes = PageOf(10'000);

    const auto [parse, read] =
        bench::TimesInTurns([&] { benchmark::DoNotOptimize(ParseJson(page)); }, Reading(page), bench::Caches::Filled);
    bench::ReportAtMost("containers.read_over_parse", read / parse, 4);
    const auto [small, large] = bench::TimesInTurns(Reading(page), Reading(tenTimes), bench::Caches::Filled);
    bench::ReportAtMost("containers.ten_times_the_page", large / small, 12);
}
