#include "hub/accounts/sign_in/authentication_controller.h"

namespace orbisk {

void AuthenticationController::Show(const std::string&, const std::string&, bool,
                                    std::shared_ptr<const qel3::SessionData>)
{
    MainView->SetActive(true);
}

} // namespace orbisk
