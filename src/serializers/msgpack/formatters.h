#pragma once

// The MessagePack formatters of the typed classes, each derived from its class's description. The tutoring content
// has none: its payload fails with "not registered".

#include "serializers/msgpack/object_formatter.h"
#include "serializers/typed/descriptions.h"

namespace orbisk::qel3v::msgpack {

using CityFormatter = MsgPackObjectFormatter<City>;
using City_GeoPositionFormatter = MsgPackObjectFormatter<City::GeoPosition>;
using ContainerBaseFormatter = MsgPackObjectFormatter<ContainerBase>;
using ContainerFormatter = MsgPackObjectFormatter<Container>;
using ContainerIndexFormatter = MsgPackObjectFormatter<ContainerIndex>;
using PaginatedFindBaseFormatter = MsgPackObjectFormatter<PaginatedFindBase>;
using PaginatedFindFormatter = MsgPackObjectFormatter<PaginatedFind>;
using PayloadFormatter = MsgPackObjectFormatter<Payload>;
using TextureFormatter = MsgPackObjectFormatter<Texture>;
using VellacadFormatter = MsgPackObjectFormatter<Vellacad>;
template <class T>
using ContainerOfFormatter = MsgPackObjectFormatter<ContainerOf<T>>;
template <class T>
using PaginatedFindOfFormatter = MsgPackObjectFormatter<PaginatedFindOf<T>>;
template <class T>
using PayloadOfFormatter = MsgPackObjectFormatter<PayloadOf<T>>;

} // namespace orbisk::qel3v::msgpack
