/*
 * Keeps one default resolver per runtime scope, with a mutex around both the resolver and its used
 * flag.
 */
#include "serializers/json/json_serializer.h"

#include "platform/runtime/runtime.h"

#include <mutex>

namespace orbisk::qel3v {
namespace {

struct JsonDefaults {
    std::mutex lock;
    bool used = false;
    // The built-in resolver is listed before the generic one.
    std::shared_ptr<const JsonResolver> resolver =
        std::make_shared<CompositeResolver<JsonFamily>>(std::vector<const JsonResolver*>{
            &BuiltInResolver<JsonFamily>::Instance(), &GenericResolver<JsonFamily>::Instance()});
};

} // namespace

std::shared_ptr<const JsonResolver> JsonSerializer::DefaultResolver()
{
    auto& defaults = Runtime::Get<JsonDefaults>();
    const std::scoped_lock lock(defaults.lock);
    // Fetching the resolver already counts as use, even if nothing is serialized, so a replacement
    // must be installed before the first fetch.
    defaults.used = true;
    return defaults.resolver;
}

void JsonSerializer::SetDefaultResolver(std::shared_ptr<const JsonResolver> resolver)
{
    auto& defaults = Runtime::Get<JsonDefaults>();
    const std::scoped_lock lock(defaults.lock);
    if (defaults.used)
        throw InvalidOperationError("The JSON serializer's default resolver is set before its first use");
    defaults.resolver = std::move(resolver);
}

} // namespace orbisk::qel3v
