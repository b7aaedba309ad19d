// What it costs to read a page of typed containers, against parsing its text alone, and how a table lookup grows
// with the table.

#include "bench/support/figures.h"
#include "platform/json/json.h"
#include "platform/runtime/runtime.h"
#include "serializers/json/json_serializer.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/tables/memory_database.h"
#include "serializers/typed/qel3v.h"

#include <random>

namespace {

using namespace orbisk;
using namespace orbisk::qel3v;

using Page = Ptr<PaginatedFindOf<Vellacad>>;

// Derives ids, tags and addresses from the index, so two calls build equal pages and no two
// entries share an id. The products are taken in int: i * 104729 stays in range up to i = 20505,
// which limits how large `count` may be.
Page PageOf(int count)
{
    auto page = std::make_shared<PaginatedFindOf<Vellacad>>();
    page->count = count;
    page->next = "https://school.invalid/containers/paginated_find/?page=2";
    // The list needs a value before the loop reaches through it with push_back. With a count of 0
    // the page still carries an empty list.
    page->results.emplace();
    for (int i = 0; i < count; ++i) {
        auto school = std::make_shared<Vellacad>();
        school->uuid_ = fmt::format("{:032x}", i);
        school->etag_ = fmt::format("W/\"{:08x}\"", i * 7919);
        // Cyrillic letters take two bytes each in UTF-8, so the readers meet more than plain
        // ASCII.
        school->name = fmt::format("Ліцей №{} імені Лесі Українки", i);
        school->description = "A school by the river, with a garden, a library and a small observatory.";
        school->currencies = std::vector<Text>{"dmd", "star"};
        school->texture = std::make_shared<Texture>(Texture{2, 1, fmt::format("{:032x}", i + 1)});
        school->sv = 3;

        auto container = std::make_shared<ContainerOf<Vellacad>>();
        container->url = fmt::format("https://school.invalid/containers/{:032x}/", i);
        container->etag = fmt::format("{:016x}", i * 104729);
        container->name = fmt::format("school_{}", i);
        container->owner = "https://school.invalid/users/excel/";
        container->perm = "PUBLIC";
        container->created = DateTime(2017, 10, 11, 13, 28, 38, DateTimeKind::Utc).AddTicks(4185280);
        container->last_modified = DateTime(2020, 4, 30, 8, 0, 1, DateTimeKind::Utc).AddTicks(1230);
        container->payload = std::make_shared<PayloadOf<Vellacad>>(PayloadOf<Vellacad>{41, school});
        page->results->push_back(std::move(container));
    }
    return page;
}

/// Seconds for 1,000 lookups of keys that the table holds.
double LookupTime(int rows)
{
    std::vector<Ptr<City>> cities;
    // Ids are the even numbers from 0, so 1,000 rows end at id 1998.
    for (int id = 0; id < rows; ++id)
        cities.push_back(std::make_shared<City>(City{id * 2, "c", "UA", nullptr}));
    const MemoryDatabase db(std::make_shared<CityTable>(std::make_shared<const std::vector<Ptr<City>>>(cities)),
                            nullptr, nullptr);
    // A fixed seed repeats the same sequence of keys from one start of the program to the next.
    std::mt19937 random(7);
    std::vector<std::int32_t> keys(1'000);
    // The remainder picks a row and doubling it gives that row's id: remainder 3 becomes key 6.
    // Keys may repeat, and `rows` must be above zero.
    for (auto& key : keys)
        key = static_cast<std::int32_t>(random() % static_cast<unsigned>(rows)) * 2;
    // Table and keys are ready before the clock starts, so only the lookups are timed.
    return bench::TimeOf([&] {
        for (const std::int32_t key : keys)
            benchmark::DoNotOptimize(db.GetCityTable()->FindById(key).get());
    });
}

} // namespace

int main()
{
    const Runtime runtime;
    QEL3V registration;

    const Page page = PageOf(1'000);
    const std::string text = JsonSerializer::Serialize(page);
    const Bytes binary = MsgPackSerializer::Serialize(page);

    // The yardstick for both readers: the text parsed with no typed objects built from it.
    const double parse = bench::TimeOf([&] { benchmark::DoNotOptimize(ParseJson(text)); });
    const double fromJson = bench::TimeOf([&] { benchmark::DoNotOptimize(JsonSerializer::Deserialize<Page>(text)); });
    const double fromBinary =
        bench::TimeOf([&] { benchmark::DoNotOptimize(MsgPackSerializer::Deserialize<Page>(binary)); });
    bench::ReportAtMost("serializers.json_read_over_parse", fromJson / parse, 1);
    // Divided by the time of the JSON parse too, so both ratios share one unit.
    bench::ReportAtMost("serializers.msgpack_read_over_parse", fromBinary / parse, 1);

    // A scan through the rows would take about 1,000 times as long in the larger table, while a
    // binary search needs about 20 steps instead of 10. A budget of 10 tells them apart and leaves
    // room for cache misses.
    bench::ReportAtMost("serializers.lookup_in_1000_times_the_rows", LookupTime(1'000'000) / LookupTime(1'000), 10);
}
