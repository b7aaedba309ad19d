#pragma once

#include "platform/runtime/task.h"
#include "scene/objects/ref.h"

#include <functional>
#include <string>

namespace orbisk {

class SceneObject;

/// Where the chain of loads after a sign-in stands. A sign-in made while a pupil is loaded runs the chain again, and
/// that pupil's figures stand until it has ended.
enum class LoginChain {
    /// Nobody has been loaded since the last sign-out, or the chain has failed.
    NotLoaded,
    Loading,
    Loaded,
    LoadingAgain,
};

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
    LoginChain login_chain = LoginChain::NotLoaded;
    /// The chain is running.
    bool is_vistal_busy() const
    {
        return login_chain == LoginChain::Loading || login_chain == LoginChain::LoadingAgain;
    }
    /// The chain has completed for the present user.
    bool m_is_vistal_logged_in() const
    {
        return login_chain == LoginChain::Loaded || login_chain == LoginChain::LoadingAgain;
    }
    void StartLoginChain() { login_chain = m_is_vistal_logged_in() ? LoginChain::LoadingAgain : LoginChain::Loading; }
    /// The chain has completed for the present user.
    void MarkLoggedIn() { login_chain = is_vistal_busy() ? LoginChain::LoadingAgain : LoginChain::Loaded; }
    /// The chain has ended: what was loaded before it still stands.
    void EndLoginChain() { login_chain = m_is_vistal_logged_in() ? LoginChain::Loaded : LoginChain::NotLoaded; }
    /// A sign-out: what was loaded no longer counts, while a chain that runs goes on.
    void ForgetLoginChain() { login_chain = is_vistal_busy() ? LoginChain::Loading : LoginChain::NotLoaded; }

    /// A sign-out has happened since the hub started; never cleared. Not a stage of the chain: it outlives every
    /// sign-in after it.
    bool was_logout = false;

    /// A task that the chain waits for before it loads anything; none by default.
    std::function<Task()> m_waiting_before_vistl_load_routine;
    TaskHandle welcome_routine;
    TaskHandle login_data_routine;

    /// The sign-in module, while it is up.
    Ref<SceneObject> authC_obj;
};

} // namespace orbisk
