/*
 * Posts a user name and password to the service and settles the shared identity from the answer.
 * `Start` sets the new name at once and keeps the old one, so that `OnFinished` can put it back. A
 * 200 with a token replaces the identity; everything else ends in `Fail` with a reason read from
 * the response.
 */
#include "connection/auth/password_login.h"

#include "connection/auth/auth_requests.h"
#include "connection/auth/registration_helper.h"
#include "connection/auth/session_events.h"
#include "core/service/constants.h"
#include "platform/http/http_response.h"
#include "platform/text/number_text.h"

namespace orbisk::qel3 {
namespace {

constexpr int HTTP_BAD_REQUEST = 400;

/// The school's own answer to a name or a password that does not match.
bool IsRefusedCredentials(const HttpResponsePtr& response)
{
    if (!HasStatus(response, HTTP_BAD_REQUEST))
        return false;
    const Json body = TryParseJson(response->Text()).value_or(Json());
    const Json* errors = FindMember(body, "non_field_errors");
    // The type checks come first, as the body may be any JSON; only the first entry is compared.
    return errors && errors->is_array() && !errors->get_array().empty() && errors->get_array()[0].is_string() &&
           errors->get_array()[0].get_string() == "Unable to log in with provided credentials.";
}

LoginingInFailedArgs ReasonOf(const HttpResponsePtr& response)
{
    if (IsRefusedCredentials(response))
        return LoginingInFailedArgs{LoginingFailedReasonType::WrongUsernameOrPassword};
    if (!HasStatus(response, HTTP_TOO_MANY_REQUESTS))
        return {};
    // A header of "30" gives a reason with 30; a missing, unreadable or infinite value gives the
    // default reason.
    const auto retryAfter = TryParseNumber<float>(response->Headers().First("Retry-After").value_or(""));
    if (!retryAfter || !std::isfinite(*retryAfter))
        return {};
    return {LoginingFailedReasonType::ToManyRequests, *retryAfter};
}

} // namespace

void PasswordLogin::Start(const std::string& username, const std::string& password)
{
    if (!m_attempt.CheckIsFree())
        return;
    if (RegistrationHelper::DoesUsernameContainInvalidSymbols(username)) {
        // Raised directly, because `m_attempt.Fail` would restore a cache setting that no `Begin`
        // has saved for this try.
        m_auth.OnLoginingFailed.Raise({});
        return;
    }

    const HttpRequestPtr request = FormPost(
        Constants::AUTH, {{Constants::FORM_PARAM_USERNAME, username}, {Constants::FORM_PARAM_PASSWORD, password}},
        {this,
         [this, username](const HttpRequestPtr&, const HttpResponsePtr& response) { OnFinished(username, response); }});
    m_attempt.Begin(request);
    m_previousUsername = m_auth.Username();
    m_identity.SetUsername(username);
    m_auth.Send(request, ANONYMOUS);
}

void PasswordLogin::OnFinished(const std::string& username, const HttpResponsePtr& response)
{
    if (const auto token = HasStatus(response, 200) ? TextMember(response->Text(), "token") : std::nullopt) {
        // The whole identity is replaced, so tokens of an earlier sign-in go with it. This comes
        // before the login event, which may be sent only while a user is signed in.
        m_identity.Update(
            [&](Identity& identity) { identity = {.isLoggedIn = true, .username = username, .token = *token}; });
        SendLoginEvent();
        m_tokens.Start();
        m_attempt.Succeed();
    } else {
        // Without a response and with nobody signed in, the typed name stays.
        if (m_auth.IsLoggedIn())
            m_identity.SetUsername(m_previousUsername);
        else if (response)
            m_identity.SetUsername({});
        m_attempt.Fail(ReasonOf(response));
    }
    m_attempt.isRequestInFlight = false;
}

} // namespace orbisk::qel3
