#pragma once

// The typed records that both serializers can write and read. Each serializer's resolvers make their formatters from
// these lists, so that a record added here gains both forms at once.

#include "serializers/resolution.h"
#include "serializers/typed/records.h"

namespace orbisk::qel3v {

template <template <class> class Object, template <class> class ListOf, class T>
struct RecordFormatterChoice;
template <template <class> class Object, template <class> class ListOf, class T>
struct RecordFormatterChoice<Object, ListOf, Ptr<T>> {
    using Type = Object<T>;
};
template <template <class> class Object, template <class> class ListOf, class Item>
struct RecordFormatterChoice<Object, ListOf, List<Item>> {
    using Type = ListOf<Item>;
};
/// A serializer's formatter of a listed value: the object form of a record, or the list form of a list.
template <template <class> class Object, template <class> class ListOf, class T>
using RecordFormatterOf = typename RecordFormatterChoice<Object, ListOf, T>::Type;

/// The values that have a formatter of their own in both serializers.
using PlainRecords = TypeList<List<Text>, List<Ptr<Container>>, Ptr<City>, Ptr<City::GeoPosition>, Ptr<Container>,
                              Ptr<ContainerBase>, Ptr<ContainerIndex>, Ptr<PaginatedFind>, Ptr<PaginatedFindBase>,
                              Ptr<Payload>, Ptr<Texture>, Ptr<Vellacad>>;

template <class... P>
using ContainerFormsOf = TypeList<Ptr<PaginatedFindOf<P>>..., Ptr<ContainerOf<P>>..., Ptr<PayloadOf<P>>...>;
/// The page, container and payload forms of the payloads that both serializers know inside a container.
using ContainerForms = ContainerFormsOf<Vellacad, ZentorContent>;

} // namespace orbisk::qel3v
