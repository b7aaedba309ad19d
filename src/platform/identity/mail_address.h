#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

/// A mailbox: `local@domain`, or `Display Name <local@domain>`. Letters outside ASCII are allowed in every part.
struct MailAddress {
    /// Empty if there is none.
    std::string DisplayName;
    std::string User;
    std::string Host;

    /// Surrounding white space is ignored. Parse throws FormatError.
    static MailAddress Parse(std::string_view text);
    static std::optional<MailAddress> TryParse(std::string_view text);

    std::string Address() const { return User + '@' + Host; }

    bool operator==(const MailAddress&) const = default;
};

} // namespace orbisk
