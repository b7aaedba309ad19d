#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <type_traits>
#include <typeinfo>

namespace orbisk {
namespace detail {

bool IsLive(const QObject* object);
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

} // namespace detail

/// A guarded pointer to a scene object, a component, any other `QObject`, or an interface of one.
/// It turns null when its target is destroyed, and throws instead of crashing when it is used while null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_guard(AsObject(target)), m_target(target) {}

    template <class Other, std::enable_if_t<std::is_convertible_v<Other*, T*>, int> = 0>
    Ref(const Ref<Other>& other) : Ref(other.get())
    {}

    T* get() const { return detail::IsLive(m_guard) ? m_target : nullptr; }
    operator T*() const { return get(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        T* target = get();
        if (!target)
            detail::ThrowNullReference(typeid(T*));
        return target;
    }

private:
    static const QObject* AsObject(T* target) { return dynamic_cast<const QObject*>(target); }

    QPointer<const QObject> m_guard;
    T* m_target = nullptr;
};

} // namespace orbisk
