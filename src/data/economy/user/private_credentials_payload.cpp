/*
 * Keeps one e-mail address, mapped to JSON as plain text, and offers a setter that logs instead of
 * throwing.
 */
#include "data/economy/user/private_credentials_payload.h"

#include "core/log/debugger.h"

namespace orbisk::qel3 {

void PrivateCredentialsPayload::MapFields(const JsonFields& fields)
{
    std::string address = EmailAddress();
    fields.Required(EMAIL_KEY, address);
    // Only a read parses, and an empty text leaves `m_email` as it was. An invalid one throws for
    // the wrapper too, since a read bypasses its setter.
    if (fields.Source() && !address.empty())
        m_email = MailAddress::Parse(address);
}

void PrivateCredentialsPayloadDebuggingWrapper::ReportThatEmailInvalid(std::string_view address)
{
    Debugger::AutoLog(fmt::format(Debugging::E_QEL_00025_INVALID_EMAIL_FORMAT__0_DETAILS,
                                  address.empty() ? "null or empty" : address));
}

void PrivateCredentialsPayloadDebuggingWrapper::SetEmailAddress(std::string_view address)
{
    // Needed because the code below uses `m_email` directly, without Checked.
    CheckDisposed();
    if (auto email = IsEmailValid(address))
        m_email = std::move(email);
    else
        ReportThatEmailInvalid(address);
}

} // namespace orbisk::qel3
