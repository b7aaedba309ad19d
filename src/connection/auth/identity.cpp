/*
 * Keeps the identity behind one mutex: readers take a copy, writers run a change under the lock,
 * and `Authorizations` turns a copy into header values.
 */
#include "connection/auth/identity.h"

#include "platform/log.h"

namespace orbisk::qel3 {

std::vector<std::string> Identity::Authorizations() const
{
    std::vector<std::string> values;
    // Empty secrets are skipped, so a user with only `token` set, to "abc", gets the one value
    // "JWT abc".
    const auto add = [&](const char* scheme, const std::string& secret) {
        if (isLoggedIn && !secret.empty())
            values.push_back(scheme + secret);
    };
    add("JWT ", token);
    if (provider == OAuthProvider::Facebook)
        add("Bearer facebook ", socialToken);
    add("Bearer quillen ", marketplaceToken);
    add("Bearer ZUPO ", platformToken);
    return values;
}

Identity SharedIdentity::Get() const
{
    const std::scoped_lock lock(m_mutex);
    return m_identity;
}

void SharedIdentity::SetUsername(const std::string& username)
{
    LogWarning("AUTH SET USERNAME = " + username);
    // The lock is not recursive, so the change must not call back into this object.
    Update([&](Identity& identity) { identity.username = username; });
}

void SharedIdentity::Clear()
{
    SetUsername({});
    Update([](Identity& identity) { identity = {}; });
}

} // namespace orbisk::qel3
