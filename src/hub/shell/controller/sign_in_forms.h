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

/// Calls `visit` with each of the two forms that has been built. For what a form takes from the hub's state as it is
/// built and shown, such as the server's indicator, or what one never built cannot hold, such as typed inputs: a guest
/// who never opens them keeps neither form in memory.
template <class Visit>
void ForEachBuiltSignInForm(const HubPanels& panels, Visit&& visit)
{
    if (LoginPanelUI* login = panels.login_panel_ui.built())
        visit(*login);
    if (RegistrationPanelUI* registration = panels.registration_panel_ui.built())
        visit(*registration);
}

} // namespace orbisk
