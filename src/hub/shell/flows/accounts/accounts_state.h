#pragma once

#include "platform/runtime/task.h"
#include "scene/objects/ref.h"

#include <functional>
#include <string>

namespace orbisk {

class SceneObject;

/// What the accounts flow keeps between the steps of signing in, registering and signing out.
struct AccountsState {
    /// From a press on the login form until its token request; wiped then.
    std::string temp_login_username;
    std::string temp_login_password;

    /// From the registration form until the login that follows it; both passwords are wiped after that login. The
    /// repetition is only kept: the form compares the two itself before it registers.
    std::string temp_registration_username;
    std::string temp_registration_pass;
    std::string temp_registration_repass;

    /// The next logged-in event follows a registration in the hub. Cleared once its follow-up has run, and at every
    /// sign-out, so that a later login never loads the registered user's data.
    bool is_registration_logged_in = false;
    /// The chain of loads after a sign-in is running.
    bool is_vistal_busy = false;
    /// That chain has completed for the present user.
    bool m_is_vistal_logged_in = false;
    bool was_logout = false;

    /// A task that the chain waits for before it loads anything; none by default.
    std::function<Task()> m_waiting_before_vistl_load_routine;
    TaskHandle welcome_routine;
    TaskHandle login_data_routine;

    /// The sign-in module, while it is up.
    Ref<SceneObject> authC_obj;
};

} // namespace orbisk
