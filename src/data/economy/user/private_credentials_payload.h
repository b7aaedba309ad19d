#pragma once

#include "core/json/qel3_json_object.h"
#include "platform/identity/mail_address.h"

namespace orbisk::qel3 {

/// What only the user may know: the payload of "8014_credentials". Reading an invalid address throws FormatError.
class PrivateCredentialsPayload : public QEL3JsonObject {
public:
    static constexpr char EMAIL_KEY[] = "email";

    int SerializatorVersion() const override { return 0; }

    const std::optional<MailAddress>& Email() const { return Checked(m_email); }
    /// Without the display name; empty if there is no address.
    std::string EmailAddress() const { return Email() ? m_email->Address() : std::string(); }
    /// An invalid address throws FormatError, and the old one stays.
    virtual void SetEmailAddress(std::string_view address) { Checked(m_email) = MailAddress::Parse(address); }

protected:
    std::optional<MailAddress> m_email;

private:
    void MapFields(const JsonFields& fields) override;
};

/// The form for what users type: setting an invalid address is logged, not thrown.
class PrivateCredentialsPayloadDebuggingWrapper : public PrivateCredentialsPayload {
public:
    /// The parsed address, if it is valid.
    static std::optional<MailAddress> IsEmailValid(std::string_view address) { return MailAddress::TryParse(address); }
    static void ReportThatEmailInvalid(std::string_view address);

    void SetEmailAddress(std::string_view address) override;
};

} // namespace orbisk::qel3
