#pragma once

#include <string>

namespace orbisk {

/// What the hub's shell tells the login and the registration forms, which are written elsewhere: they implement this
/// beside their panel base, and the shell finds it on the panels "LoginPanel" and "RegistrationPanel".
class ISignInForm {
public:
    virtual ~ISignInForm() = default;

    /// Whether the selected server answers.
    virtual void SetCurrentServerIndicatorOn(bool isOn) = 0;
    /// The countdown of a wait that the server imposed.
    virtual void ShowWaitingWindow() = 0;
    virtual void HideWaitingWindow() = 0;
    virtual void SetWaitingTime(int seconds) = 0;
    /// The user name of a session that is being restored. Only the login form has a name field.
    virtual void SetLoginUserNameInUi(const std::string& /*name*/) {}
};

} // namespace orbisk
