#pragma once

#include "connection/auth/login_attempt.h"
#include "connection/auth/token_keeper.h"

namespace orbisk::qel3 {

/// Signs in with a user name and a password. A throttled attempt fails first, and may succeed when it is sent again.
class PasswordLogin : public Owner {
public:
    PasswordLogin(IAuth& auth, SharedIdentity& identity, LoginAttempt& attempt, TokenKeeper& tokens)
        : m_auth(auth), m_identity(identity), m_attempt(attempt), m_tokens(tokens)
    {}

    void Start(const std::string& username, const std::string& password);

private:
    void OnFinished(const std::string& username, const HttpResponsePtr& response);

    IAuth& m_auth;
    SharedIdentity& m_identity;
    LoginAttempt& m_attempt;
    TokenKeeper& m_tokens;
    /// Whoever was signed in when the attempt began stays so if it fails.
    std::string m_previousUsername;
};

} // namespace orbisk::qel3
