#pragma once

#include "hub/accounts/login/login_panel_ui.h"
#include "hub/accounts/registration/registration_panel_ui.h"
#include "hub/shell/controller/hub_panels.h"

namespace orbisk {

/// Calls `visit` with the login form and then the registration form, skipping a form that the hub lacks. Both show
/// the server's indicator and the wait that the server imposed.
template <class Visit>
void ForEachSignInForm(const HubPanels& panels, Visit&& visit)
{
    if (LoginPanelUI* login = panels.login_panel_ui.get())
        visit(*login);
    if (RegistrationPanelUI* registration = panels.registration_panel_ui.get())
        visit(*registration);
}

} // namespace orbisk
