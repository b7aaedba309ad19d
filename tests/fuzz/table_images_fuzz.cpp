// A table image as it is downloaded and kept on the device: loaded, validated and searched.

#include "fuzz_input.h"
#include "serializers/tables/memory_database.h"
#include "serializers/typed/qel3v.h"

using namespace orbisk;
using namespace orbisk::qel3v;

// Loads the input as a database, validates it, searches its tables and builds an image from it
// again. One Attempt holds all the steps, so the first throw ends the run and the searches see
// only a database that Validate let through.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    static const QEL3V registration;
    fuzz::Attempt([&] {
        const MemoryDatabase database{ByteView(data, size)};
        database.Validate();
        const auto& cities = database.GetCityTable();
        for (const auto& city : cities->All())
            cities->FindByName(city->Name);
        cities->FindRangeById(-5, 5);
        // The bounds are reversed here, a range that no number can lie in.
        cities->FindRangeById(5, -5, false);
        cities->FindClosestById(3, false);
        for (const auto& entry : database.GetContainerIndexTable()->All())
            database.GetContainerIndexTable()->FindUnique(entry->uuid);
        database.GetVellacadTable()->All();
        database.ToDatabaseBuilder().Build();
    });
    return 0;
}
