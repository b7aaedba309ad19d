#include "hub/accounts/sign_in/email_validation.h"

#include "platform/text/pattern.h"
#include "platform/text/strings.h"

namespace orbisk::EmailValidation {
namespace {

// Both are pieces of a character class.
constexpr std::string_view WORD_CHARACTERS = R"(\p{L}\p{M}\p{Nd}\p{Pc}À-ÿ«»€₣)";
constexpr std::string_view SYMBOL_CHARACTERS = R"(!#%\&'"=`\{\}~\.\-\+\*\?\^\|\/\$)";

const Pattern& EmailPattern()
{
    // Words joined by hyphens or full stops. The look-ahead asks for one full stop among them, without backtracking.
    static const Pattern pattern(
        fmt::format(R"([{0}{1}]+@(?=.*\.)[{0}]+([-.][{0}]+)*)", WORD_CHARACTERS, SYMBOL_CHARACTERS));
    return pattern;
}

} // namespace

bool IsValidEmailAddress(std::string_view emailAddress)
{
    const std::string address = Trim(emailAddress);
    return EmailPattern().MatchesWhole(address) && !address.starts_with('-') && !address.starts_with('.') &&
           !Contains(address, "..") && !Contains(address, ".@");
}

bool IsValidEmailAddressDelimitedList(std::string_view emailAddress, char delimiter)
{
    std::vector<std::string> addresses = Split(emailAddress, delimiter);
    std::erase_if(addresses, IsBlank);
    return !addresses.empty() && std::ranges::all_of(addresses, IsValidEmailAddress);
}

} // namespace orbisk::EmailValidation
