/*
 * Keeps two small components in step with the session. `Follow` ties a component's
 * `QELStatusUpdate` to six events of the `IAuth` service and `Unfollow` removes them, with the
 * component itself as the key. Both components subscribe in `OnCreate`, then update once by hand,
 * and unsubscribe in `OnDestroy`.
 */
#include "geo_game/round/scene/qel_status_indicator.h"

#include "app_services/options/game_options.h"
#include "core/service/auth.h"

namespace orbisk {
namespace {

std::shared_ptr<qel3::IAuth> FindAuth()
{
    return Runtime::Find<qel3::IAuth>();
}

// The handlers hold a plain pointer to the receiver, so each `Follow` needs its `Unfollow` before
// the receiver goes. The service has to be provided by now: without one, nothing is subscribed and
// nothing tries again later.
template <class Receiver>
void Follow(Receiver* receiver)
{
    const auto auth = FindAuth();
    if (!auth)
        return;
    const auto update = [receiver] { receiver->QELStatusUpdate(); };
    auth->OnLoggedIn.Add(receiver, [update](qel3::IAuth&) { update(); });
    auth->OnLogout.Add(receiver, update);
    auth->OnSessionRestored.Add(receiver, [update](qel3::IAuth&) { update(); });
    auth->OnSessionBroke.Add(receiver, update);
    auth->OnServerBeacmeUnreachable.Add(receiver, [update](const HttpRequestPtr&) { update(); });
    auth->OnServerBecameReachable.Add(receiver, update);
}

template <class Receiver>
void Unfollow(Receiver* receiver)
{
    if (const auto auth = FindAuth()) {
        auth->OnLoggedIn.RemoveAll(receiver);
        auth->OnLogout.RemoveAll(receiver);
        auth->OnSessionRestored.RemoveAll(receiver);
        auth->OnSessionBroke.RemoveAll(receiver);
        auth->OnServerBeacmeUnreachable.RemoveAll(receiver);
        auth->OnServerBecameReachable.RemoveAll(receiver);
    }
}

} // namespace

void QELStatusIndicator::OnCreate()
{
    Subscribe();
    // Without this call the two objects would keep their authored state until the first event.
    QELStatusUpdate();
}

void QELStatusIndicator::OnDestroy()
{
    Unsubscribe();
}

void QELStatusIndicator::Subscribe()
{
    Follow(this);
}

void QELStatusIndicator::Unsubscribe()
{
    Unfollow(this);
}

void QELStatusIndicator::QELStatusUpdate()
{
    const auto auth = FindAuth();
    // No service counts as offline, and so does a signed-in user whose server cannot be reached.
    const bool online = auth && auth->IsLoggedIn() && auth->IsServerReachable();
    if (LogedInObject)
        LogedInObject->SetActive(online);
    if (LogedOutObject)
        LogedOutObject->SetActive(!online);
}

void QELUserName::OnCreate()
{
    Subscribe();
    QELStatusUpdate();
}

void QELUserName::OnDestroy()
{
    Unsubscribe();
}

void QELUserName::Subscribe()
{
    Follow(this);
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, [this] { QELStatusUpdate(); });
}

void QELUserName::Unsubscribe()
{
    Unfollow(this);
    GameOptions::CurrentOptionsData().OnLanguageChange.RemoveAll(this);
}

void QELUserName::QELStatusUpdate()
{
    if (UserNameLabel)
        UserNameLabel->SetActive(false);
}

} // namespace orbisk
