#include "platform/runtime/callback.h"

namespace orbisk::detail {

DelegateBase::DelegateBase(DelegateTarget* target, const Owner* owner, const MethodIdentity& identity)
    : m_target(target)
{
    if (owner)
        target->lifetime = owner->GetLifetime();
    target->identity = identity;
}

bool DelegateBase::IsSameAs(const DelegateBase& other) const
{
    if (m_target == other.m_target)
        return true;
    if (!m_target || !other.m_target || !m_target->identity.object)
        return false;
    // The lifetime tells a new object from a dead one that had the same address.
    return m_target->identity == other.m_target->identity && m_target->lifetime == other.m_target->lifetime;
}

bool DelegateBase::BelongsTo(const Owner& owner) const
{
    return m_target && owner.IsOwnLifetime(m_target->lifetime);
}

} // namespace orbisk::detail
