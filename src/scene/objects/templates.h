#pragma once

#include "scene/objects/scene_object.h"

namespace orbisk {

/// Makes the object that `source` describes, under `parent`, and runs its creation hooks. Its top must be a scene
/// object. Throws `InvalidOperationError` if it cannot be made.
SceneObject& Instantiate(const Template& source, QQuickItem& parent);
/// The same for a QML type of the module `Orbisk`, such as "GameRow".
SceneObject& Instantiate(const std::string& typeName, QQuickItem& parent);

/// Leaves the creation hooks to the caller's `BringToLife()`, so that values can be set before them.
SceneObject& InstantiateDormant(QQmlComponent& source, QQuickItem& parent);

/// A fresh object from the same template or QML type as `source`, with its name, active flag and geometry.
/// Other changes made to `source` are not copied, nor what was written inside it where it was used.
SceneObject& Duplicate(const SceneObject& source, QQuickItem& parent);

namespace detail {
[[noreturn]] void ThrowMissingComponent(SceneObject& made, const std::type_info& type);
}

/// Instantiates, and gives the first `T` of the new object: `auto& row = Instantiate<GameRow>(m_row, *m_list);`
template <class T, class Source>
T& Instantiate(const Source& source, QQuickItem& parent)
{
    SceneObject& made = Instantiate(source, parent);
    T* found = made.FindInChildren<T>(Inactive::Include);
    if (!found)
        detail::ThrowMissingComponent(made, typeid(T));
    return *found;
}

} // namespace orbisk
