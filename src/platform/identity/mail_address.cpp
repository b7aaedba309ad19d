/*
 * Splits a mailbox text into display name, user and host, and accepts it only if the last two are
 * dot-separated runs of permitted characters.
 */
#include "platform/identity/mail_address.h"

#include "platform/errors.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace orbisk {

namespace {

// The unsigned parameter matters: as a signed char, UTF-8 bytes from 0x80 up would be negative and
// count as control characters.
bool IsControl(unsigned char symbol)
{
    return symbol < ' ' || symbol == 0x7F;
}

bool IsAtom(std::string_view text)
{
    return !text.empty() && text.find_first_of(R"( "(),:;<>@[\])") == std::string_view::npos;
}

bool IsDottedAtoms(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(Split(text, '.'), IsAtom);
}

} // namespace

std::optional<MailAddress> MailAddress::TryParse(std::string_view text)
{
    MailAddress mailbox;
    std::string address = Trim(text);
    if (std::ranges::any_of(address, IsControl))
        return std::nullopt;

    if (const auto bracket = address.rfind('<'); bracket != std::string::npos && address.ends_with('>')) {
        mailbox.DisplayName = Trim(address.substr(0, bracket), " \"");
        address = address.substr(bracket + 1, address.size() - bracket - 2);
    }

    // Cuts at the first @; a second one lands in Host, where IsAtom refuses it.
    const auto at = address.find('@');
    if (at == std::string::npos)
        return std::nullopt;
    mailbox.User = address.substr(0, at);
    mailbox.Host = address.substr(at + 1);
    if (!IsDottedAtoms(mailbox.User) || !IsDottedAtoms(mailbox.Host))
        return std::nullopt;
    return mailbox;
}

MailAddress MailAddress::Parse(std::string_view text)
{
    if (auto mailbox = TryParse(text))
        return *std::move(mailbox);
    throw FormatError("The text is not an e-mail address");
}

} // namespace orbisk
