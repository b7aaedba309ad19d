/*
 * Sends the first-login event and leaves a marker in the device's preferences, which stops it from
 * being sent again. A sign-in reaches the static send through the instance that holds the
 * runtime's slot; the send itself needs no instance.
 */
#include "geo_game/service/qel_first_login.h"

#include "connection/events/events_sender.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "geo_game/service/orbisk_achievements.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/preferences.h"

namespace orbisk {
namespace {

struct FirstLoginSlot {
    QELFirstLogin* current = nullptr;
};

} // namespace

QELFirstLogin* QELFirstLogin::Instance()
{
    return Runtime::Get<FirstLoginSlot>().current;
}

QELFirstLogin::QELFirstLogin()
{
    FirstLoginSlot& slot = Runtime::Get<FirstLoginSlot>();
    if (slot.current) {
        LogError("There is another instance of QELFirstLogin!");
        m_enabled = false;
        return;
    }
    slot.current = this;
    // Looked up only here: an instance built before the auth service exists does not hear
    // sign-ins.
    if (const auto auth = Runtime::Find<qel3::IAuth>())
        auth->OnLoggedIn.Add(this, &QELFirstLogin::OnLoggedIn);
}

QELFirstLogin::~QELFirstLogin()
{
    // A second instance never owned the slot and must not clear the first one's.
    if (m_enabled && Runtime::IsOpen())
        Runtime::Get<FirstLoginSlot>().current = nullptr;
}

std::string QELFirstLogin::MarkerKey(const std::string& username, const std::string& serverName)
{
    // User "pupil" on server "school" gives "0001_orbisk_first_login_pupil_school".
    return std::string(QEL_FirstLoginEventKey) + "_" + username + "_" + serverName;
}

void QELFirstLogin::SendFirstLoginToQEL()
{
    const auto auth = Runtime::Find<qel3::IAuth>();
    if (!auth || !auth->IsLoggedIn())
        return;
    const auto servers = Runtime::Find<qel3::ServerSelector>();
    // The name is part of the marker, so a switch between server name and host makes a new marker
    // and sends the event again.
    const std::string serverName = servers && servers->IsSelected() ? servers->Current().Name : auth->Host();
    const std::string marker = MarkerKey(auth->Username(), serverName);
    Preferences& preferences = Preferences::Instance();
    if (preferences.HasKey(marker))
        return;
    qel3::EventsSender::Instance().Send(
        qel3::EventData(QEL_FirstLoginEventKey, OrbiskAchievementsManager::EmptyParameter()));
    preferences.SetString(marker, "");
    preferences.Save();
}

} // namespace orbisk
