/*
 * Declares a model that obtains a browser address and a token, and a controller that listens to
 * the model and to the sign-in service and reports the result through three events of its own.
 * State, address and token sit together in one record inside the model, which outsiders can read
 * only through a const reference.
 */
#pragma once

#include "hub/accounts/sign_in/screen_controller.h"
#include "platform/http/http_fwd.h"
#include "platform/runtime/task.h"

namespace orbisk {

namespace qel3 {
// The handlers below take these types by reference only, so their names are enough and the service
// headers stay out of this one.
class IAuth;
class IPlayerProfile;
struct LoginingInFailedArgs;
} // namespace qel3

/// The sign-in through the external identity platform: an address for the browser, then polls until the server
/// hands out a token. The token is never logged.
class ZUPOModel : public Owner {
public:
    struct ZUPOAuthData {
        std::string State;
        std::string URL;
        std::string Token;
    };

    Event<> AuthorizationURLRecieved;
    Event<> AuthorizationURLFailed;
    Event<> PollingSuccess;
    Event<> PollingTryAgain;

    void Initialize();
    void SendZUPOPollingRequest();
    const ZUPOAuthData& CurrentData() const { return m_currentData; }

private:
    void SendAuthorizationUrlRequest();
    void OnAuthorizationUrlReceived(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void OnPollingResponseRecieved(const HttpRequestPtr& request, const HttpResponsePtr& response);

    ZUPOAuthData m_currentData;
    HttpRequestPtr m_currentRequest;
};

class LoginAlternativesController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> BackPressed;
    Event<> OnLoginSuccess;
    Event<> OnLoginFailed;

    void Initialize();
    void DisableModule();
    ModuleView& View() const { return *m_loginAlternativesView; }
    // Null while no model has been made. The caller gets a plain pointer and no share in the
    // ownership.
    ZUPOModel* Model() const { return m_zupoModel.get(); }

private:
    void UnsubscribeFromModelEvents();
    void UnsubscribeFromAuth();
    void OnZupoAuthorizationURLRecieved();
    void OnZupoAuthorizationURLFailed();
    void OnZupoPollingSuccess();
    // Each call starts a task of its own, so the handler does not wait for the poll and the model
    // can raise the event again later.
    void OnZupoTryAgain() { StartTask(PollZupo()); }
    Task PollZupo();
    void OnAuthLoggedIn(qel3::IAuth& auth);
    void OnAuthLoginFailed(const qel3::LoginingInFailedArgs& args);
    void OnZupoPlayerProfileLoaded(qel3::IPlayerProfile& profile);
    void OnZupoPlayerProfileLoadingFailed(qel3::IPlayerProfile& profile);
    void OnBack();

    AUTHORED_REF_AS(loginAlternativesView, ModuleView, m_loginAlternativesView)
    std::shared_ptr<ZUPOModel> m_zupoModel;
};

} // namespace orbisk
