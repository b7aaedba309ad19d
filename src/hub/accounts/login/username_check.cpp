/*
 * Turns the registration helper's yes-or-no rules into text keys, testing them in a fixed order
 * and stopping at the first that fails.
 */
#include "hub/accounts/login/username_check.h"

#include "connection/auth/registration_helper.h"

namespace orbisk {

namespace Rules = qel3::RegistrationHelper;

const char* UsernameErrorKey(std::string_view username)
{
    // Empty and too short share one key, so the pupil reads the same advice for both.
    if (Rules::IsUsernameEmpty(username) || Rules::IsUsernameTooShort(username))
        return "registration_error_login_min";
    if (Rules::IsUsernameTooLong(username))
        return "registration_error_login_max";
    if (Rules::DoesUsernameContainInvalidSymbols(username))
        return "registration_error_login_invalid_character";
    return nullptr;
}

const char* NewPasswordErrorKey(std::string_view username, std::string_view password)
{
    if (Rules::IsPasswordEmpty(password) || Rules::IsPasswordToShort(password))
        return "registration_error_password_min";
    if (Rules::IsPasswordContainedByBlackList(password))
        return "registration_error_password_easy";
    // Tested last: a blacklisted password that also resembles the name is reported as too easy.
    if (Rules::DoesPasswordLookLikeTheUsername(username, password))
        return "registration_error_password_like_username";
    return nullptr;
}

} // namespace orbisk
