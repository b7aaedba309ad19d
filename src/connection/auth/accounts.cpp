#include "connection/auth/accounts.h"

#include "connection/auth/auth_requests.h"
#include "connection/auth/registration_helper.h"
#include "core/log/debugger.h"
#include "core/log/service_notices.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "core/threads/main_thread_dispatcher.h"

namespace orbisk::qel3 {
namespace {

using namespace Debugging;
using namespace RegistrationHelper;

constexpr Seconds POLL_PERIOD = 2s;
constexpr int MAX_POLLS = 30;

using Field = RegistrationField;
using Problem = RegistrationProblem;

struct Rule {
    bool (*isBrokenBy)(std::string_view);
    std::string_view message;
    RegistrationComplaint complaint;
};

constexpr Rule USERNAME_RULES[] = {
    {IsUsernameEmpty, E_QEL_00018_REGISTRATION_USERNAME_IS_NULL_OR_EMPTY, {Field::Username, Problem::Empty}},
    {IsUsernameTooShort, E_QEL_00019_REGISTRATION_USERNAME_TOO_SHORT, {Field::Username, Problem::TooShort}},
    {IsUsernameTooLong, E_QEL_00020_REGISTRATION_USERNAME_TOO_LONG, {Field::Username, Problem::TooLong}},
    {DoesUsernameContainInvalidSymbols,
     E_QEL_00023_REGISTRATION_USERNAME_CONTAINS_IVALID_CHARACTERS,
     {Field::Username, Problem::InvalidCharacters}},
};

constexpr Rule PASSWORD_RULES[] = {
    {IsPasswordEmpty, E_QEL_00021_REGISTRATION_PASSWORD_IS_NULL_OR_EMPTY, {Field::Password, Problem::Empty}},
    {IsPasswordToShort, E_QEL_00022_REGISTRATION_PASSWORD_TOO_SHORT, {Field::Password, Problem::TooShort}},
};

/// Logs and tells the first rule that the text breaks.
bool Obeys(std::span<const Rule> rules, std::string_view text)
{
    const auto broken = std::ranges::find_if(rules, [&](const Rule& rule) { return rule.isBrokenBy(text); });
    if (broken != rules.end()) {
        Debugger::AutoLog(broken->message);
        ServiceNotices::Complain(broken->complaint);
    }
    return broken == rules.end();
}

/// A weak password earns a warning, but passes.
bool Validate(const std::string& username, const std::string& password)
{
    const bool isUsernameValid = Obeys(USERNAME_RULES, username);
    const bool isPasswordValid = Obeys(PASSWORD_RULES, password);
    if (isPasswordValid && IsPasswordContainedByBlackList(password))
        Debugger::AutoLog(W_QEL_00007_REGISTRATION_PASSWORD_TOO_EASY);
    if (!username.empty() && !password.empty() && DoesPasswordLookLikeTheUsername(username, password))
        Debugger::AutoLog(W_QEL_00008_REGISTRATION_PASSWORD_LOOKS_LIKE_USERNAME);
    return isUsernameValid && isPasswordValid;
}

} // namespace

bool Accounts::Register(const std::string& username, const std::string& password, RegistrationCallback callback,
                        bool testCall)
{
    const bool wasIdle = !m_isRegistering;
    if (!Validate(username, password))
        callback(username, false);
    else if (testCall)
        TestUsername(username, std::move(callback));
    else if (wasIdle)
        SendRegistration(username, password, std::move(callback));
    else
        LogRefusal("registration already starged");
    return wasIdle;
}

void Accounts::CheckIfUsernameFree(const std::string& username, CheckIfUsernameFreeCallback callback)
{
    LookUpUser(username,
               {this, [=](const HttpResponsePtr& response) { callback(username, HasStatus(response, 404)); }});
}

void Accounts::ChangePassword(const std::string& newPassword, ChangePasswordCallback callback)
{
    m_auth.Send(FormPost(
        Constants::AUTH_PASSWORD_CHANGE,
        {{Constants::FORM_PARAM_NEW_PASSWORD_1, newPassword}, {Constants::FORM_PARAM_NEW_PASSWORD_2, newPassword}},
        {this, [=](const HttpRequestPtr&, const HttpResponsePtr& response) { callback(IsSuccess(response)); }}));
}

void Accounts::ResetPassword(const std::string& email)
{
    m_auth.Send(FormPost(Constants::AUTH_PASSWORD_RESET, {{Constants::FORM_PARAM_EMAIL, email}}), ANONYMOUS);
}

void Accounts::LookUpUser(const std::string& username, Callback<const HttpResponsePtr&> onAnswer)
{
    // These two are no one's name, and as a path segment would lead to another page.
    if (username == "." || username == "..") {
        KilnMainThreadDispatcher::Enqueue(onAnswer, nullptr);
        return;
    }
    const auto request =
        Make<HttpRequest>(Helper::Endpoint(Constants::ENDPOINT_USERS_USER_BY_USERNAME_TEMPLATE, username));
    request->OnFinished.Add(this, [=](const HttpRequestPtr&, const HttpResponsePtr& response) { onAnswer(response); });
    m_auth.Send(request, ANONYMOUS);
}

void Accounts::TestUsername(const std::string& username, RegistrationCallback callback)
{
    LookUpUser(username, {this, [=](const HttpResponsePtr& response) {
                              if (HasStatus(response, 200)) {
                                  Debugger::AutoLog(E_QEL_00024_REGISTRATION_USER_WITH_SAME_USERNAME_ALREADY_EXISTS);
                                  ServiceNotices::Complain({Field::Username, Problem::Taken});
                              }
                              if (response)
                                  callback(username, HasStatus(response, 404));
                          }});
}

void Accounts::SendRegistration(const std::string& username, const std::string& password, RegistrationCallback callback)
{
    // An earlier registration that was throttled must not come back in the middle of this one.
    if (const HttpRequestPtr earlier = m_registration.lock())
        earlier->Dispose();

    const HttpRequestPtr request =
        FormPost(Constants::ENDPOINT_AUTH_REGISTRATION, {{Constants::FORM_PARAM_USERNAME, username},
                                                         {Constants::FORM_PARAM_PASSWORD_1, password},
                                                         {Constants::FORM_PARAM_PASSWORD_2, password}});
    request->OnFinished.Add(this, [=, this](const HttpRequestPtr&, const HttpResponsePtr& response) {
        BeginRegistering();
        if (HasStatus(response, 201))
            m_tasks.Start(WaitForRegistrationComplete(username, callback));
        else
            EndRegistering(username, callback, false);
    });
    m_registration = request;
    BeginRegistering();
    m_auth.Send(request, ANONYMOUS);
}

void Accounts::BeginRegistering()
{
    if (std::exchange(m_isRegistering, true))
        return;
    m_wasCachingEnabled = m_auth.IsCachingEnabled();
    m_auth.SetIsCachingEnabled(false);
}

void Accounts::EndRegistering(const std::string& username, const RegistrationCallback& callback, bool isOk)
{
    m_isRegistering = false;
    m_auth.SetIsCachingEnabled(m_wasCachingEnabled);
    KilnMainThreadDispatcher::Enqueue(callback, username, isOk);
}

Task Accounts::WaitForRegistrationComplete(std::string username, RegistrationCallback callback)
{
    for (int poll = 0; poll < MAX_POLLS; ++poll) {
        co_await WaitUnscaled(POLL_PERIOD);
        const auto request = FindContainers(username, Constants::USER_PUBLIC_DATA_REGISTRATION_COMPLETE_KEY);
        co_await Exchange(m_auth, request, ANONYMOUS);
        const auto found = ArrayOf(request->Response());
        if (!request->Response() || (found && found->size() == 1))
            break;
    }
    EndRegistering(username, callback, true);
}

} // namespace orbisk::qel3
