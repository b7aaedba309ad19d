#pragma once

// How both serializers find the formatter of a type: a chain of resolvers, asked in order, the first answer winning.
//
// A resolver keeps its answer for each type in a slot that is filled on the first request and never changes, so
// that later requests cost one read. Concurrent first requests for one type wait for the first filling. The slots
// and the formatters in them live for the process: formatters are immutable and shared by every call.

#include "platform/errors.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

namespace orbisk::qel3v {

class FormatterBase {
public:
    virtual ~FormatterBase() = default;
};

/// No resolver of the chain has a formatter for a type that a value needs.
class FormatterNotRegisteredError : public InvalidOperationError {
public:
    explicit FormatterNotRegisteredError(const std::type_info& type);
};

/// The resolvers that keep answers, one slot each per type.
enum class ResolverSlot : std::size_t { Container, Qel, BuiltIn, Generic, Table, Count };

struct FormatterSlot {
    std::atomic<bool> filled = false;
    std::mutex filling;
    const FormatterBase* formatter = nullptr;
};

/// What a resolver learns of the type that it is asked for. The serializer itself knows how to make formatters of
/// plain values and of collections, so the request carries those makers along.
struct TypeRequest {
    const std::type_info& type;
    std::array<FormatterSlot, static_cast<std::size_t>(ResolverSlot::Count)>& slots;
    bool (*fits)(const FormatterBase&);
    std::unique_ptr<FormatterBase> (*makeBuiltIn)();
    std::unique_ptr<FormatterBase> (*makeGeneric)();
};

/// `Family::Formatter<T>` is the formatter interface of one serializer.
template <class Family>
class Resolver {
public:
    template <class T>
    using FormatterOf = typename Family::template Formatter<T>;

    virtual ~Resolver() = default;

    /// None if this resolver has no formatter for the type.
    virtual const FormatterBase* Find(const TypeRequest& request) const = 0;

    template <class T>
    const FormatterOf<T>* GetFormatter() const
    {
        return static_cast<const FormatterOf<T>*>(Find(Request<T>()));
    }

    /// Throws FormatterNotRegisteredError where GetFormatter gives none.
    template <class T>
    const FormatterOf<T>& GetFormatterWithVerify() const
    {
        const FormatterOf<T>* formatter = GetFormatter<T>();
        if (!formatter)
            throw FormatterNotRegisteredError(typeid(T));
        return *formatter;
    }

    template <class T>
    static const TypeRequest& Request()
    {
        static std::array<FormatterSlot, static_cast<std::size_t>(ResolverSlot::Count)> slots;
        static const TypeRequest request{
            typeid(T),
            slots,
            [](const FormatterBase& formatter) { return dynamic_cast<const FormatterOf<T>*>(&formatter) != nullptr; },
            &Family::template MakeBuiltIn<T>,
            &Family::template MakeGeneric<T>,
        };
        return request;
    }
};

[[noreturn]] void ThrowNotAFormatterOf(const std::type_info& type);

template <class... T>
struct TypeList {};

/// A new `Made<T>` for the one of `Types` that `type` names, or none if it names none of them.
template <template <class> class Made, class... Types>
std::unique_ptr<FormatterBase> MakeIfListed(const std::type_info& type, TypeList<Types...>)
{
    std::unique_ptr<FormatterBase> made;
    (void)((type == typeid(Types) && (made = std::make_unique<Made<Types>>())) || ...);
    return made;
}

/// A resolver that makes its answer once per type and keeps it.
template <class Family, ResolverSlot SLOT>
class CachingResolver : public Resolver<Family> {
public:
    const FormatterBase* Find(const TypeRequest& request) const final
    {
        FormatterSlot& slot = request.slots[static_cast<std::size_t>(SLOT)];
        if (slot.filled.load(std::memory_order_acquire))
            return slot.formatter;
        const std::scoped_lock lock(slot.filling);
        if (!slot.filled.load(std::memory_order_relaxed)) {
            const FormatterBase* made = Make(request);
            if (made && !request.fits(*made))
                ThrowNotAFormatterOf(request.type);
            slot.formatter = made;
            slot.filled.store(true, std::memory_order_release);
        }
        return slot.formatter;
    }

protected:
    /// A formatter that lives for the process, or none. Must not ask this resolver for the same type.
    virtual const FormatterBase* Make(const TypeRequest& request) const = 0;
};

/// The serializer's own formatters of numbers, texts, dates and bytes.
template <class Family>
class BuiltInResolver final : public CachingResolver<Family, ResolverSlot::BuiltIn> {
public:
    static const BuiltInResolver& Instance()
    {
        static const BuiltInResolver instance;
        return instance;
    }

private:
    const FormatterBase* Make(const TypeRequest& request) const override { return request.makeBuiltIn().release(); }
};

/// The serializer's formatters of lists, which ask the chain for their items' formatter at each use.
template <class Family>
class GenericResolver final : public CachingResolver<Family, ResolverSlot::Generic> {
public:
    static const GenericResolver& Instance()
    {
        static const GenericResolver instance;
        return instance;
    }

private:
    const FormatterBase* Make(const TypeRequest& request) const override { return request.makeGeneric().release(); }
};

/// Asks its members in order and takes the first answer.
template <class Family>
class CompositeResolver final : public Resolver<Family> {
public:
    explicit CompositeResolver(std::vector<const Resolver<Family>*> members) : m_members(std::move(members)) {}

    const FormatterBase* Find(const TypeRequest& request) const override
    {
        for (const Resolver<Family>* member : m_members) {
            if (const FormatterBase* formatter = member->Find(request))
                return formatter;
        }
        return nullptr;
    }

    const std::vector<const Resolver<Family>*>& Members() const { return m_members; }

private:
    std::vector<const Resolver<Family>*> m_members;
};

} // namespace orbisk::qel3v
