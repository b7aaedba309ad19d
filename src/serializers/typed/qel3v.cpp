#include "serializers/typed/qel3v.h"

#include "platform/runtime/runtime.h"
#include "serializers/json/json_serializer.h"
#include "serializers/json/resolvers.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/msgpack/resolvers.h"
#include "serializers/tables/table_database_resolver.h"

#include <atomic>
#include <mutex>

namespace orbisk::qel3v {
namespace {

struct Registration {
    std::mutex lock;
    std::atomic<bool> resolversInited = false;
};

} // namespace

QEL3V::QEL3V()
{
    auto& registration = Runtime::Get<Registration>();
    const std::scoped_lock lock(registration.lock);
    if (registration.resolversInited)
        return;

    JsonSerializer::SetDefaultResolver(std::make_shared<CompositeResolver<JsonFamily>>(std::vector<const JsonResolver*>{
        &json::QelContainerResolver::Instance(),
        &json::JsonQelResolver::Instance(),
        &BuiltInResolver<JsonFamily>::Instance(),
        &GenericResolver<JsonFamily>::Instance(),
    }));

    auto binary = std::make_shared<CompositeResolver<MsgPackFamily>>(std::vector<const MsgPackResolver*>{
        &msgpack::QelContainerResolver::Instance(),
        &msgpack::MessagePackQel::Instance(),
        &BuiltInResolver<MsgPackFamily>::Instance(),
        &GenericResolver<MsgPackFamily>::Instance(),
        &TableDatabaseResolver::Instance(),
    });
    MsgPackSerializer::SetDefaultOptions(MsgPackSerializer::StandardOptions().WithResolver(std::move(binary)));
    registration.resolversInited = true;
}

bool QEL3V::ResolversInited()
{
    return Runtime::Get<Registration>().resolversInited;
}

} // namespace orbisk::qel3v
