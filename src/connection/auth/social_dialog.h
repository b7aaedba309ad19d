#pragma once

#include "core/service/auth.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

/// Gets the social network's token by way of the system browser.
///
/// The browser cannot answer us, so the server does, through a public container whose payload is encrypted with a key
/// that we draw: first it holds the state value for the network's dialog, and once the user has agreed, the token.
/// The setting "social.client_id" names this application at the network.
class SocialDialog {
public:
    explicit SocialDialog(IAuth& auth);

    /// Throws if a step fails, or if the user has not agreed within a minute.
    Task Run();
    const std::string& Token() const { return m_token; }

private:
    Task AskForContainer();
    Task WaitForState();
    void OpenBrowser() const;
    Task WaitForToken();
    std::string DecryptPayload() const;

    IAuth& m_auth;
    std::string m_key;
    std::string m_containerName;
    std::string m_containerUuid;
    std::string m_payload;
    std::string m_token;
};

} // namespace orbisk::qel3
