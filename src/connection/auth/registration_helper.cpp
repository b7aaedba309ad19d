/*
 * Answers one question per function about a name or password, true meaning a problem. The answers
 * may overlap: an empty name is both empty and too short.
 */
#include "connection/auth/registration_helper.h"

#include "platform/text/pattern.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace orbisk::qel3::RegistrationHelper {
namespace {

constexpr std::size_t MIN_USERNAME_LENGTH = 2;
constexpr std::size_t MAX_USERNAME_LENGTH = 30;
constexpr std::size_t MIN_PASSWORD_LENGTH = 6;

constexpr std::array<std::string_view, 25> COMMON_PASSWORDS = {
    "123456",   "1234567", "12345678", "123456789", "1234567890", "123123",   "123321",  "654321",  "000000",
    "111111",   "666666",  "qwerty",   "qwerty123", "qwertyuiop", "1q2w3e4r", "asdfgh",  "zxcvbnm", "abc123",
    "password", "letmein", "iloveyou", "welcome",   "monkey",     "dragon",   "football"};

bool ContainsEitherWay(std::string_view left, std::string_view right)
{
    return Contains(left, right) || Contains(right, left);
}

} // namespace

bool IsUsernameEmpty(std::string_view username)
{
    return username.empty();
}

bool IsUsernameTooShort(std::string_view username)
{
    return Utf16Length(username) < MIN_USERNAME_LENGTH;
}

bool IsUsernameTooLong(std::string_view username)
{
    return Utf16Length(username) > MAX_USERNAME_LENGTH;
}

bool DoesUsernameContainInvalidSymbols(std::string_view username)
{
    // 1 to 29 characters after the first letter make 2 to 30 in all, so these bounds must change
    // together with `MIN_USERNAME_LENGTH` and `MAX_USERNAME_LENGTH`.
    static const Pattern VALID("[a-z][a-z0-9_]{1,29}");
    return !VALID.MatchesWhole(username);
}

bool IsPasswordEmpty(std::string_view password)
{
    return password.empty();
}

bool IsPasswordToShort(std::string_view password)
{
    return Utf16Length(password) < MIN_PASSWORD_LENGTH;
}

bool IsPasswordContainedByBlackList(std::string_view password)
{
    // The match is exact and heeds case: "qwerty" is listed, "Qwerty" is not.
    return std::ranges::count(COMMON_PASSWORDS, password) > 0;
}

bool DoesPasswordLookLikeTheUsername(std::string_view username, std::string_view password)
{
    const std::string name = ToLower(username);
    const std::string secret = ToLower(password);
    // Reversed by code points, since reversing UTF-8 bytes would break characters longer than one
    // byte. The name "anna1" reads "1anna" backwards, so the password "1Anna99" is caught.
    std::u32string backwards = ToCodePoints(name);
    std::ranges::reverse(backwards);
    return ContainsEitherWay(name, secret) || ContainsEitherWay(ToUtf8(backwards), secret);
}

} // namespace orbisk::qel3::RegistrationHelper
