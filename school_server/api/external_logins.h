#pragma once

#include "school_server/api/service.h"

namespace orbisk::school {

/// Creates the public container through which the client, who alone knows `key`, learns the state for the provider's
/// dialog and later the token.
void BeginSocialLogin(Service& service, const std::string& key, const std::string& containerName);

/// Signs `login` in on every external sign-in that is still waiting. Returns how many there were.
int ApproveExternalLogins(Service& service, const std::string& login);

} // namespace orbisk::school
