#pragma once

#include "platform/runtime/runtime.h"
#include "scene/objects/ref.h"

/// Gives a component the statics `Instance()` and `SetInstance(this)`. The instance is null until it is set and again
/// once it is destroyed, so it never dangles after a scene has been reloaded. Put it in a public section.
#define SCENE_INSTANCE(Type)                                                                                           \
    static Type* Instance()                                                                                            \
    {                                                                                                                  \
        return ::orbisk::Runtime::Get<::orbisk::Ref<Type>>().get();                                                    \
    }                                                                                                                  \
    static void SetInstance(Type* newInstance)                                                                         \
    {                                                                                                                  \
        ::orbisk::Runtime::Get<::orbisk::Ref<Type>>() = newInstance;                                                   \
    }
