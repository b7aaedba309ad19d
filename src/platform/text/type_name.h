#pragma once

#include <string>
#include <typeinfo>

namespace orbisk {

/// With namespaces: "orbisk::Box<orbisk::Guid>".
std::string FullTypeName(const std::type_info& type);

/// Without any scope: "Box<Guid>". `TypeName(typeid(*this))` names an object's own class.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace orbisk
