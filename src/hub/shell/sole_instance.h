#pragma once

#include "platform/errors.h"
#include "platform/text/type_name.h"

namespace orbisk {

/// Makes `component` the `Instance()` of its class. Throws InvalidOperationError if another one is, which stays.
template <class T>
void BecomeSoleInstance(T* component)
{
    if (T::Instance())
        throw InvalidOperationError("The scene has a second " + TypeName<T>() + ".");
    T::SetInstance(component);
}

} // namespace orbisk
