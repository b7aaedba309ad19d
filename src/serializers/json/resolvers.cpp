#include "serializers/json/resolvers.h"

#include "serializers/json/formatters.h"
#include "serializers/typed/record_lists.h"

namespace orbisk::qel3v::json {
namespace {

template <class T>
using RecordFormatter = RecordFormatterOf<JsonObjectFormatter, JsonListFormatter, T>;

/// The records that only JSON writes; the table database has a formatter of its own as well.
using JsonOnlyRecords = TypeList<Ptr<ZentorBaseData>, Ptr<ZentorPublishingData>, Ptr<ZentorContent>>;

} // namespace

std::unique_ptr<FormatterBase> JsonQelGetFormatterHelper::GetFormatter(const std::type_info& type)
{
    if (auto made = MakeIfListed<RecordFormatter>(type, PlainRecords{}))
        return made;
    if (auto made = MakeIfListed<RecordFormatter>(type, JsonOnlyRecords{}))
        return made;
    if (type == typeid(Ptr<MemoryDatabase>))
        return std::make_unique<MemoryDatabaseFormatter>();
    return nullptr;
}

const JsonQelResolver& JsonQelResolver::Instance()
{
    static const JsonQelResolver instance;
    return instance;
}

const FormatterBase* JsonQelResolver::Make(const TypeRequest& request) const
{
    return JsonQelGetFormatterHelper::GetFormatter(request.type).release();
}

const QelContainerResolver& QelContainerResolver::Instance()
{
    static const QelContainerResolver instance;
    return instance;
}

const FormatterBase* QelContainerResolver::Make(const TypeRequest& request) const
{
    if (auto made = MakeIfListed<RecordFormatter>(request.type, ContainerForms{}))
        return made.release();
    // Through the chain a payload keeps its JSON value as it stands; only the typed resolver writes it as Base64.
    if (request.type == typeid(Ptr<Payload>))
        return new RawPayloadFormatter();
    return nullptr;
}

} // namespace orbisk::qel3v::json
