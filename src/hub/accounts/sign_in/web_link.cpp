#include "hub/accounts/sign_in/web_link.h"

#include "platform/device/package_bridge.h"
#include "platform/log.h"
#include "platform/text/pattern.h"

namespace orbisk::SignIn {

bool OpenWebAddress(const std::string& address)
{
    static const Pattern web(R"(https?://[^\s/?#]+[^\s]*)", CaseSensitivity::Insensitive);
    if (!web.MatchesWhole(address)) {
        LogWarning("Refused to open an address that is not a web page");
        return false;
    }
    return PackageBridge::Instance().OpenUrl(address);
}

} // namespace orbisk::SignIn
