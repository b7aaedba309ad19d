#pragma once

#include "platform/text/enum_names.h"

namespace orbisk {

/// How the sign-in module ended. The codes below 2 mean that somebody has signed in on its screens.
enum class AuthenticationExitCodes : int {
    LoginSuccess = 0,
    RegistrationSuccess = 1,
    CancelledByUser = 2,
    PreventedByMaintenance = 3,
    /// Never reported: an outdated application quits instead.
    UpdateRequired = 4,
    SessionRestored = 5,
    /// Never reported: a failed restore goes on to the login screen.
    SessionRestoreError = 6,
};
ORBISK_ENUM_NAMES(AuthenticationExitCodes, LoginSuccess, RegistrationSuccess, CancelledByUser, PreventedByMaintenance,
                  UpdateRequired, SessionRestored, SessionRestoreError);

struct AuthenticationCompleteArgs {
    AuthenticationExitCodes ExitCode;
};

} // namespace orbisk
