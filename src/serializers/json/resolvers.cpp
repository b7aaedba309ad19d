#include "serializers/json/resolvers.h"

#include "serializers/json/formatters.h"

#include <typeindex>
#include <unordered_map>

namespace orbisk::qel3v::json {
namespace {

const std::unordered_map<std::type_index, int>& Lookup()
{
    static const auto lookup = [] {
        std::unordered_map<std::type_index, int> table(16);
        const std::type_index types[] = {
            typeid(List<Ptr<Container>>),   typeid(List<Text>),
            typeid(Ptr<City::GeoPosition>), typeid(Ptr<City>),
            typeid(Ptr<ContainerBase>),     typeid(Ptr<Payload>),
            typeid(Ptr<Container>),         typeid(Ptr<ContainerIndex>),
            typeid(Ptr<PaginatedFindBase>), typeid(Ptr<PaginatedFind>),
            typeid(Ptr<Texture>),           typeid(Ptr<Vellacad>),
            typeid(Ptr<ZentorBaseData>),    typeid(Ptr<ZentorPublishingData>),
            typeid(Ptr<ZentorContent>),     typeid(Ptr<MemoryDatabase>),
        };
        for (int number = 0; const std::type_index& type : types)
            table.emplace(type, number++);
        return table;
    }();
    return lookup;
}

} // namespace

std::unique_ptr<FormatterBase> JsonQelGetFormatterHelper::GetFormatter(const std::type_info& type)
{
    const auto found = Lookup().find(type);
    if (found == Lookup().end())
        return nullptr;
    switch (found->second) {
    case 0:
        return std::make_unique<JsonListFormatter<Ptr<Container>>>();
    case 1:
        return std::make_unique<JsonListFormatter<Text>>();
    case 2:
        return std::make_unique<City_GeoPositionFormatter>();
    case 3:
        return std::make_unique<CityFormatter>();
    case 4:
        return std::make_unique<ContainerBaseFormatter>();
    case 5:
        return std::make_unique<PayloadFormatter>();
    case 6:
        return std::make_unique<ContainerFormatter>();
    case 7:
        return std::make_unique<ContainerIndexFormatter>();
    case 8:
        return std::make_unique<PaginatedFindBaseFormatter>();
    case 9:
        return std::make_unique<PaginatedFindFormatter>();
    case 10:
        return std::make_unique<TextureFormatter>();
    case 11:
        return std::make_unique<VellacadFormatter>();
    case 12:
        return std::make_unique<ZentorBaseDataFormatter>();
    case 13:
        return std::make_unique<ZentorPublishingDataFormatter>();
    case 14:
        return std::make_unique<ZentorContentFormatter>();
    default:
        return std::make_unique<MemoryDatabaseFormatter>();
    }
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
    static const std::vector<std::unique_ptr<FormatterBase>> formatters = [] {
        std::vector<std::unique_ptr<FormatterBase>> list;
        list.push_back(std::make_unique<PaginatedFindOfFormatter<Vellacad>>());
        list.push_back(std::make_unique<ContainerOfFormatter<Vellacad>>());
        list.push_back(std::make_unique<PayloadOfFormatter<Vellacad>>());
        list.push_back(std::make_unique<PaginatedFindOfFormatter<ZentorContent>>());
        list.push_back(std::make_unique<ContainerOfFormatter<ZentorContent>>());
        list.push_back(std::make_unique<PayloadOfFormatter<ZentorContent>>());
        list.push_back(std::make_unique<RawPayloadFormatter>());
        return list;
    }();
    for (const auto& formatter : formatters) {
        if (request.fits(*formatter))
            return formatter.get();
    }
    // The fallback would be this resolver itself, which has no answer while this very slot is being filled.
    return nullptr;
}

} // namespace orbisk::qel3v::json
