#pragma once

#include "core/service/auth.h"

#include <mutex>

namespace orbisk::qel3 {

/// Who is signed in, and with which tokens. An absent text is empty.
struct Identity {
    bool isLoggedIn = false;
    std::string username;
    OAuthProvider provider = OAuthProvider::None;
    /// The service's own token.
    std::string token;
    std::string socialToken;
    std::string marketplaceToken;
    std::string platformToken;

    /// The values of the "Authorization" header; none while nobody is signed in.
    std::vector<std::string> Authorizations() const;
};

/// The identity in force. The main thread changes it; any thread may read it.
class SharedIdentity {
public:
    Identity Get() const;

    template <class Change>
    void Update(Change change)
    {
        const std::scoped_lock lock(m_mutex);
        change(m_identity);
    }

    void SetUsername(const std::string& username);
    void Clear();

private:
    mutable std::mutex m_mutex;
    Identity m_identity;
};

} // namespace orbisk::qel3
