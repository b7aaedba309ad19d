#pragma once

#include "platform/json/json.h"

#include <map>

namespace orbisk::school {

/// Passwords and tokens, both kept only as hashes.
class Accounts {
public:
    /// The ways to be signed in, by how their "Authorization" header starts.
    static constexpr std::string_view SERVICE = "JWT ";
    static constexpr std::string_view SOCIAL = "Bearer facebook ";
    static constexpr std::string_view MARKETPLACE = "Bearer quillen ";
    static constexpr std::string_view IDENTITY_PLATFORM = "Bearer ZUPO ";

    explicit Accounts(int hashRounds) : m_hashRounds(hashRounds) {}

    bool Exists(const std::string& login) const { return m_passwords.contains(login); }
    /// Takes a name that owns containers but that nobody can sign in with.
    void Reserve(const std::string& login);
    /// Creates the account if need be.
    void SetPassword(const std::string& login, const std::string& password);
    bool HasPassword(const std::string& login, const std::string& password) const;

    std::string IssueToken(const std::string& login, std::string_view scheme, std::int64_t now);
    /// The user that an "Authorization" value signs in, unless it is unknown or older than a day.
    std::optional<std::string> Authenticate(std::string_view authorization, std::int64_t now) const;
    /// An empty scheme stands for all.
    void RevokeTokens(const std::string& login, std::string_view scheme = {});

    Json Snapshot() const;
    void Restore(const Json& snapshot);

private:
    struct Password {
        std::string salt;
        int rounds = 0;
        std::string hash;
    };
    struct Token {
        std::string login;
        std::string scheme;
        std::int64_t expires = 0;
    };

    int m_hashRounds;
    std::map<std::string, Password> m_passwords;
    std::map<std::string, Token> m_tokens;
};

} // namespace orbisk::school
