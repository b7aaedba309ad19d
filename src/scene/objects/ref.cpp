/*
 * Backs Ref with the test for a live target and with the exception for using a null one.
 */
#include "scene/objects/ref.h"

#include "platform/errors.h"
#include "scene/objects/component.h"

#include <boost/core/demangle.hpp>

namespace orbisk::detail {

// A destroyed scene object or component may stay in memory for a while, so a non-null pointer is
// not enough and its flag decides. Objects of other classes count as live for as long as they
// exist.
bool IsLive(const QObject* object)
{
    if (!object)
        return false;
    if (object->isQuickItemType()) {
        const auto* sceneObject = qobject_cast<const SceneObject*>(object);
        return !sceneObject || !sceneObject->IsDestroyed();
    }
    const auto* component = qobject_cast<const Component*>(object);
    return !component || !component->IsDestroyed();
}

void ThrowNullReference(const std::type_info& pointerType)
{
    throw InvalidOperationError("The reference " + boost::core::demangle(pointerType.name()) +
                                " is not set, or its target has been destroyed");
}

} // namespace orbisk::detail
