/*
 * Passes warning and error texts to the MessageController instance; while there is none, the text
 * is dropped without notice.
 */
#include "hub/accounts/sign_in/screen_controller.h"

namespace orbisk {

void ScreenController::Warn(const std::string& text)
{
    if (auto* messages = MessageController::Instance())
        messages->MakeWarningMessage(text);
}

void ScreenController::ShowError(const std::string& text)
{
    if (auto* messages = MessageController::Instance())
        messages->MakeErrorMessage(text);
}

} // namespace orbisk
