#pragma once

#include "core/service/auth.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

/// Registration, name checks and passwords. Main thread only.
/// A throttled request reports a failure first, and its real outcome once it has been sent again.
class Accounts : public Owner {
public:
    explicit Accounts(IAuth& auth) : m_auth(auth) {}

    /// A registration is reported as a success once the server has set the account up, or has had a minute to.
    bool Register(const std::string& username, const std::string& password, RegistrationCallback callback,
                  bool testCall);
    bool IsRegistering() const { return m_isRegistering; }

    void CheckIfUsernameFree(const std::string& username, CheckIfUsernameFreeCallback callback);
    void ChangePassword(const std::string& newPassword, ChangePasswordCallback callback);
    void ResetPassword(const std::string& email);

private:
    void LookUpUser(const std::string& username, Callback<const HttpResponsePtr&> onAnswer);
    void TestUsername(const std::string& username, RegistrationCallback callback);
    void SendRegistration(const std::string& username, const std::string& password, RegistrationCallback callback);
    void BeginRegistering();
    void EndRegistering(const std::string& username, const RegistrationCallback& callback, bool isOk);
    Task WaitForRegistrationComplete(std::string username, RegistrationCallback callback);

    IAuth& m_auth;
    bool m_isRegistering = false;
    bool m_wasCachingEnabled = false;
    std::weak_ptr<HttpRequest> m_registration;
    TaskHost m_tasks;
};

} // namespace orbisk::qel3
