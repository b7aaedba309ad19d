#include "school_server/model/accounts.h"

#include "platform/crypto/crypto.h"
#include "school_server/model/payloads.h"

#include <openssl/evp.h>

namespace orbisk::school {
namespace {

std::string HashPassword(const std::string& password, ByteView salt, int rounds)
{
    Bytes hash(32);
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                      rounds, EVP_sha256(), static_cast<int>(hash.size()), hash.data());
    return ToHex(hash);
}

} // namespace

void Accounts::Reserve(const std::string& login)
{
    m_passwords.try_emplace(login);
}

void Accounts::SetPassword(const std::string& login, const std::string& password)
{
    const std::string salt = ToHex(SecureRandomBytes(16));
    m_passwords[login] = {salt, m_hashRounds, HashPassword(password, salt, m_hashRounds)};
}

bool Accounts::HasPassword(const std::string& login, const std::string& password) const
{
    const auto found = m_passwords.find(login);
    if (found == m_passwords.end()) {
        return false;
    }
    const auto& [salt, rounds, hash] = found->second;
    return rounds > 0 && SecretsEqual(HashPassword(password, salt, rounds), hash);
}

std::string Accounts::IssueToken(const std::string& login, std::string_view scheme, std::int64_t now)
{
    std::erase_if(m_tokens, [now](const auto& entry) { return entry.second.expires < now; });
    const std::string token = ToHex(SecureRandomBytes(24));
    m_tokens[ToHex(Sha256(std::string(scheme) + token))] = {login, std::string(scheme), now + DAY};
    return token;
}

std::optional<std::string> Accounts::Authenticate(std::string_view authorization, std::int64_t now) const
{
    const auto found = m_tokens.find(ToHex(Sha256(authorization)));
    return found != m_tokens.end() && now <= found->second.expires ? std::optional(found->second.login) : std::nullopt;
}

void Accounts::RevokeTokens(const std::string& login, std::string_view scheme)
{
    std::erase_if(m_tokens, [&](const auto& entry) {
        return entry.second.login == login && entry.second.scheme.starts_with(scheme);
    });
}

Json Accounts::Snapshot() const
{
    JsonObject passwords;
    for (const auto& [login, password] : m_passwords) {
        passwords[login] = {{"salt", password.salt}, {"rounds", password.rounds}, {"hash", password.hash}};
    }
    JsonObject tokens;
    for (const auto& [hash, token] : m_tokens) {
        tokens[hash] = {{"login", token.login}, {"scheme", token.scheme}, {"expires", token.expires}};
    }
    return {{"passwords", passwords}, {"tokens", tokens}};
}

void Accounts::Restore(const Json& snapshot)
{
    for (const auto& [login, saved] : AsObject(Member(snapshot, "passwords"))) {
        m_passwords[login] = {Read<std::string>(saved, "salt"), Read<int>(saved, "rounds"),
                              Read<std::string>(saved, "hash")};
    }
    for (const auto& [hash, saved] : AsObject(Member(snapshot, "tokens"))) {
        m_tokens[hash] = {Read<std::string>(saved, "login"), Read<std::string>(saved, "scheme"),
                          Read<std::int64_t>(saved, "expires")};
    }
}

} // namespace orbisk::school
