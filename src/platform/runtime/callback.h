#pragma once

#include "platform/runtime/owner.h"

#include <array>
#include <cstring>
#include <optional>
#include <type_traits>

namespace orbisk {
namespace detail {

/// What makes two separately built delegates the same: one method of one object.
struct MethodIdentity {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <class Class, class Method>
    static MethodIdentity Of(const std::type_identity_t<Class>* object, Method Class::*method)
    {
        MethodIdentity identity{object};
        static_assert(sizeof method == sizeof identity.method);
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }

    bool operator==(const MethodIdentity&) const = default;
};

struct DelegateTarget {
    virtual ~DelegateTarget() = default;

    Lifetime lifetime;
    MethodIdentity identity;
};

/// The part of a delegate that does not depend on its signature.
class DelegateBase {
public:
    /// Whether a call would reach anybody: false when empty, or when the owner is gone.
    explicit operator bool() const { return m_target && m_target->lifetime.IsAlive(); }

    bool IsSameAs(const DelegateBase& other) const;
    bool BelongsTo(const Owner& owner) const;

    /// Keeps an owner that came from `Make` alive while the result is held.
    std::shared_ptr<const void> PinOwner() const { return m_target ? m_target->lifetime.Pin() : nullptr; }

protected:
    DelegateBase() = default;
    /// Takes ownership of `target`. Without an owner it is never skipped.
    DelegateBase(DelegateTarget* target, const Owner* owner, const MethodIdentity& identity);

    std::shared_ptr<DelegateTarget> m_target;
};

/// Calls `function` with all the arguments, or with none, or with the first alone: whichever it accepts.
template <class Function, class... Args>
decltype(auto) CallWithWanted(Function& function, Args&... args)
{
    if constexpr (std::is_invocable_v<Function&, Args&...>)
        return function(args...);
    else if constexpr (std::is_invocable_v<Function&>)
        return function();
    else
        return [&](auto& first, auto&...) -> decltype(auto) { return function(first); }(args...);
}

template <class Object, class Method>
struct BoundMethod {
    Object* object;
    Method method;

    template <class... Args>
    auto operator()(Args&... args) const -> decltype((object->*method)(args...))
    {
        return (object->*method)(args...);
    }
};

} // namespace detail

template <class Signature>
class Delegate;

/// A function that is tied to an owner, and does nothing once that owner is gone. Cheap to copy; may be empty.
///
///     Callback<int> a{this, &Counter::Add};
///     Callback<int> b{this, [this, name](int count) { Show(name, count); }};
///
/// The function may take all of the arguments, the first alone, or none. Delegates of one method of one object are
/// equal; a delegate of a lambda equals only its own copies.
template <class R, class... Args>
class Delegate<R(Args...)> : public detail::DelegateBase {
public:
    /// A call gives nothing when it was skipped.
    using Result = std::conditional_t<std::is_void_v<R>, void, std::optional<R>>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <std::derived_from<Owner> Object, class Class, class Method>
    Delegate(Object* object, Method Class::*method)
        : DelegateBase(new Holder<detail::BoundMethod<Object, Method Class::*>>({object, method}), object,
                       detail::MethodIdentity::Of(object, method))
    {}

    template <class Function, std::enable_if_t<!std::is_member_pointer_v<Function>, int> = 0>
    Delegate(const Owner* owner, Function function) : DelegateBase(new Holder<Function>(std::move(function)), owner, {})
    {}

    /// For a function that owns everything it touches, and so needs no owner.
    template <class Function>
    static Delegate Unowned(Function function)
    {
        return Delegate(static_cast<const Owner*>(nullptr), std::move(function));
    }

    Result operator()(Args... args) const
    {
        // The copy lets the function overwrite or destroy this delegate while it runs.
        if (const auto target = m_target) {
            if (const auto pin = target->lifetime.Pin())
                return static_cast<Target&>(*target).Call(args...);
        }
        return Result();
    }

    bool operator==(const Delegate& other) const { return IsSameAs(other); }

private:
    template <class...>
    friend class Event;

    explicit Delegate(const DelegateBase& erased) : DelegateBase(erased) {}

    struct Target : detail::DelegateTarget {
        virtual R Call(Args&... args) = 0;
    };

    template <class Function>
    struct Holder final : Target {
        explicit Holder(Function held) : function(std::move(held)) {}
        R Call(Args&... args) override { return static_cast<R>(detail::CallWithWanted(function, args...)); }

        Function function;
    };
};

template <class... Args>
using Callback = Delegate<void(Args...)>;

} // namespace orbisk
