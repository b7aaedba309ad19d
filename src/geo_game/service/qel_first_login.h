#pragma once

#include "platform/runtime/owner.h"

#include <string>

namespace orbisk {

namespace qel3 {
class IAuth;
}

/// Sends the game's first-login event once per user, server and device. One per scene; a second one logs and takes
/// no part. It listens to sign-ins for as long as it lives; the scene also calls it when the hub restores a session.
class QELFirstLogin : public virtual Owner {
public:
    static constexpr char QEL_FirstLoginEventKey[] = "0001_orbisk_first_login";

    QELFirstLogin();
    ~QELFirstLogin() override;

    static QELFirstLogin* Instance();

    /// The marker is stored before the server acknowledges the event, so a lost event is not sent again.
    static void SendFirstLoginToQEL();
    static std::string MarkerKey(const std::string& username, const std::string& serverName);

private:
    void OnLoggedIn(qel3::IAuth&) { SendFirstLoginToQEL(); }

    bool m_enabled = true;
};

} // namespace orbisk
