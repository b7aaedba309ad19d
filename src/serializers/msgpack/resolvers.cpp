#include "serializers/msgpack/resolvers.h"

#include "serializers/msgpack/formatters.h"

#include <typeindex>
#include <unordered_map>

namespace orbisk::qel3v::msgpack {
namespace {

using Numbers = std::unordered_map<std::type_index, int>;

int NumberOf(const Numbers& numbers, const std::type_info& type)
{
    const auto found = numbers.find(type);
    return found == numbers.end() ? -1 : found->second;
}

Numbers Numbered(std::initializer_list<std::type_index> types)
{
    Numbers numbers;
    for (int number = 0; const std::type_index& type : types)
        numbers.emplace(type, number++);
    return numbers;
}

} // namespace

std::unique_ptr<FormatterBase> MessagePackQelGetFormatterHelper::GetFormatter(const std::type_info& type)
{
    static const Numbers lookup = Numbered({
        typeid(List<Text>),
        typeid(List<Ptr<Container>>),
        typeid(Ptr<City>),
        typeid(Ptr<City::GeoPosition>),
        typeid(Ptr<Container>),
        typeid(Ptr<ContainerBase>),
        typeid(Ptr<ContainerIndex>),
        typeid(Ptr<PaginatedFind>),
        typeid(Ptr<PaginatedFindBase>),
        typeid(Ptr<Payload>),
        typeid(Ptr<Texture>),
        typeid(Ptr<Vellacad>),
    });
    switch (NumberOf(lookup, type)) {
    case 0:
        return std::make_unique<MsgPackListFormatter<Text>>();
    case 1:
        return std::make_unique<MsgPackListFormatter<Ptr<Container>>>();
    case 2:
        return std::make_unique<CityFormatter>();
    case 3:
        return std::make_unique<City_GeoPositionFormatter>();
    case 4:
        return std::make_unique<ContainerFormatter>();
    case 5:
        return std::make_unique<ContainerBaseFormatter>();
    case 6:
        return std::make_unique<ContainerIndexFormatter>();
    case 7:
        return std::make_unique<PaginatedFindFormatter>();
    case 8:
        return std::make_unique<PaginatedFindBaseFormatter>();
    case 9:
        return std::make_unique<PayloadFormatter>();
    case 10:
        return std::make_unique<TextureFormatter>();
    case 11:
        return std::make_unique<VellacadFormatter>();
    default:
        return nullptr;
    }
}

const MessagePackQel& MessagePackQel::Instance()
{
    static const MessagePackQel instance;
    return instance;
}

const FormatterBase* MessagePackQel::Make(const TypeRequest& request) const
{
    return MessagePackQelGetFormatterHelper::GetFormatter(request.type).release();
}

std::unique_ptr<FormatterBase> QelContainerGetFormatterHelper::GetFormatter(const std::type_info& type)
{
    static const Numbers lookup = Numbered({
        typeid(Ptr<PaginatedFindOf<Vellacad>>),
        typeid(Ptr<ContainerOf<Vellacad>>),
        typeid(Ptr<PayloadOf<Vellacad>>),
        typeid(Ptr<PaginatedFindOf<ZentorContent>>),
        typeid(Ptr<ContainerOf<ZentorContent>>),
        typeid(Ptr<PayloadOf<ZentorContent>>),
    });
    switch (NumberOf(lookup, type)) {
    case 0:
        return std::make_unique<PaginatedFindOfFormatter<Vellacad>>();
    case 1:
        return std::make_unique<ContainerOfFormatter<Vellacad>>();
    case 2:
        return std::make_unique<PayloadOfFormatter<Vellacad>>();
    case 3:
        return std::make_unique<PaginatedFindOfFormatter<ZentorContent>>();
    case 4:
        return std::make_unique<ContainerOfFormatter<ZentorContent>>();
    case 5:
        return std::make_unique<PayloadOfFormatter<ZentorContent>>();
    default:
        return nullptr;
    }
}

const QelContainerResolver& QelContainerResolver::Instance()
{
    static const QelContainerResolver instance;
    return instance;
}

const FormatterBase* QelContainerResolver::Make(const TypeRequest& request) const
{
    return QelContainerGetFormatterHelper::GetFormatter(request.type).release();
}

} // namespace orbisk::qel3v::msgpack
