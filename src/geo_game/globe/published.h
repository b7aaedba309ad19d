#pragma once

#include "platform/runtime/runtime.h"

namespace orbisk {

/// Base of the globe's objects that exist once in a scene. A later one replaces an earlier one.
template <class T>
class Published {
public:
    /// Null while no scene has a globe.
    static T* Instance() { return static_cast<T*>(Runtime::Get<Slot>().current); }

    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

protected:
    Published() { m_slot->current = this; }
    ~Published()
    {
        if (m_slot->current == this)
            m_slot->current = nullptr;
    }

private:
    struct Slot {
        Published* current = nullptr;
    };

    std::shared_ptr<Slot> m_slot = Runtime::GetShared<Slot>();
};

} // namespace orbisk
