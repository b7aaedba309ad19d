#pragma once

#include "platform/errors.h"

#include <QMetaProperty>

namespace orbisk {

/// Throws for a misspelt name, where `QObject::setProperty` would quietly make a new property.
inline QMetaProperty AnimatableProperty(const QObject& target, const std::string& name)
{
    const QMetaObject& type = *target.metaObject();
    const QMetaProperty property = type.property(type.indexOfProperty(name.c_str()));
    if (!property.isWritable())
        throw ArgumentError(std::string(type.className()) + " has no property \"" + name + "\" to animate");
    return property;
}

} // namespace orbisk
