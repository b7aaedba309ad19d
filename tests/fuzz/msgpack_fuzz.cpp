// MessagePack from the server or the device's cache, read as the typed classes.

#include "fuzz_input.h"
#include "serializers/json/json_serializer.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/typed/containers.h"
#include "serializers/typed/qel3v.h"
#include "serializers/typed/records.h"

using namespace orbisk;
using namespace orbisk::qel3v;

// Reads the same bytes four times, each time from the start and as a different type, so that one
// input exercises four typed readers. A read that throws ends only its own Attempt.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    // Constructed on the first call, before anything is deserialized, and kept for all later
    // inputs.
    static const QEL3V registration;
    const ByteView bytes(data, size);
    fuzz::Attempt([&] {
        const auto page = MsgPackSerializer::Deserialize<Ptr<PaginatedFindOf<Vellacad>>>(bytes);
        // What was read must write again.
        MsgPackSerializer::Serialize(page);
        // Reached only by a page that was read and then written as MessagePack without a throw.
        JsonSerializer::Serialize(page);
    });
    fuzz::Attempt([&] { MsgPackSerializer::Deserialize<Ptr<PaginatedFind>>(bytes); });
    fuzz::Attempt([&] { MsgPackSerializer::Deserialize<Ptr<ContainerOf<ZentorContent>>>(bytes); });
    fuzz::Attempt([&] { MsgPackSerializer::Deserialize<List<Ptr<City>>>(bytes); });
    return 0;
}
