#pragma once

#include "scene/objects/component.h"

#include <stdexcept>

namespace orbisk {

/// Copies the authored values (the QML properties) of one component onto another of the same class.
void CopyAuthoredValues(const QObject& source, QObject& destination);

/// Adds to `destination` a component of `source`'s class, with `source`'s authored values, and returns it. The class
/// must be `T` itself: a copy made as a base would lose what the source is. Throws `std::invalid_argument` otherwise.
template <std::derived_from<Component> T>
T& CopyComponent(const T& source, SceneObject& destination)
{
    // QML makes its objects of a class derived from the written one, which adds no properties.
    if (source.metaObject() != &T::staticMetaObject)
        throw std::invalid_argument(std::string("CopyComponent needs the exact class, not ") +
                                    T::staticMetaObject.className());
    T& copy = destination.AddComponent<T>();
    CopyAuthoredValues(source, copy);
    return copy;
}

} // namespace orbisk
