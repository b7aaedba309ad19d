#pragma once

#include "hub/accounts/sign_in/authentication_exit_codes.h"
#include "scene/objects/component.h"

namespace orbisk::qel3 {
class SessionData;
}

namespace orbisk {

/// The root of the sign-in module: it leads from screen to screen, and ends with one exit code.
///
///     auto& module = Instantiate<AuthenticationController>(std::string("SignInModule"), parent);
///     module.OnComplete.Add(this, &Host::OnAuthenticationComplete);    // may destroy module.Object()
///     module.Show("en", techName, false, nullptr);
class AuthenticationController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(AuthenticationController)

    Event<const AuthenticationCompleteArgs&> OnComplete;

    void Show(const std::string& languageCode, const std::string& techName, bool skipVersionCheck,
              std::shared_ptr<const qel3::SessionData> sessionToRestore);

    AUTHORED_REF(SceneObject, MainView)

private:
    void OnCreate() override { SetInstance(this); }
};

} // namespace orbisk
