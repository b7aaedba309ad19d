#include "connection/auth/social_dialog.h"

#include "connection/auth/auth_requests.h"
#include "core/containers/simple_containers.h"
#include "core/log/debugger.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "platform/crypto/crypto.h"
#include "platform/device/package_bridge.h"
#include "platform/errors.h"
#include "platform/identity/guid.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {
namespace {

constexpr char SCRIPT_UUID[] = "ec67ab0667da47bd9439d7e6d2bfef57";
constexpr std::size_t KEY_SIZE = 24;
constexpr std::size_t IV_SIZE = 16;

constexpr Seconds STATE_POLL_PERIOD = 33ms;
constexpr int MAX_STATE_POLLS = 300;
constexpr Seconds TOKEN_POLL_PERIOD = 3s;
constexpr int MAX_TOKEN_POLLS = 20;

/// Printable characters only, because the key travels in a form field.
std::string DrawKey()
{
    std::string key;
    while (key.size() < KEY_SIZE) {
        const std::uint8_t drawn = SecureRandomBytes(1).front();
        if (drawn >= '!' && drawn <= '}')
            key += static_cast<char>(drawn);
    }
    return key;
}

} // namespace

SocialDialog::SocialDialog(IAuth& auth)
    : m_auth(auth), m_key(DrawKey()), m_containerName("facebook_oauth_" + Guid::NewGuid().ToString())
{}

Task SocialDialog::Run()
{
    co_await AskForContainer();
    co_await WaitForState();
    OpenBrowser();
    co_await WaitForToken();
}

Task SocialDialog::AskForContainer()
{
    const auto request = FormPost(Helper::Endpoint(Constants::RUN_SCRIPT_BY_UUID_TEMPLATE, SCRIPT_UUID).ToString(),
                                  {{"key", m_key}, {Constants::FORM_PARAM_NAME, m_containerName}});
    co_await Exchange(m_auth, request, ANONYMOUS);
    if (!IsSuccess(request->Response()))
        throw Error("the social sign-in script did not start");
}

Task SocialDialog::WaitForState()
{
    for (int poll = 0; poll < MAX_STATE_POLLS; ++poll) {
        const auto request = FindContainers(Constants::SPECIAL_USERNAME, m_containerName);
        co_await Exchange(m_auth, request, ANONYMOUS);
        const auto found = ArrayOf(request->Response());
        if (!found || found->size() > 1)
            break;
        Debugger::Log(request->Response()->Text());

        // Until the script has filled it in, the payload is a bare text.
        if (!found->empty() && !Member(found->front(), "payload").is_string()) {
            const auto container = Make<StringContainer>(found->front());
            m_containerUuid = container->UUID();
            m_payload = container->Payload();
            if (!m_payload.empty())
                co_return;
        }
        co_await WaitUnscaled(STATE_POLL_PERIOD);
    }
    throw Error("the server gave no state for the social sign-in");
}

void SocialDialog::OpenBrowser() const
{
    const std::string clientId = EscapeQueryValue(Settings::Instance().Get("social.client_id", ""));
    std::string dialog = Constants::EndpointUw32OafhTemplate();
    dialog = Replace(dialog, Constants::FORM_PARAM_CLIENT_ID_TEMPLATE, clientId);
    dialog = Replace(dialog, Constants::FORM_PARAM_UUID_TEMPLATE, EscapeQueryValue(DecryptPayload()));
    if (!PackageBridge::Instance().OpenUrl(Helper::PrepareURI(Uri(dialog)).ToString()))
        throw Error("the browser did not open");
}

Task SocialDialog::WaitForToken()
{
    for (int poll = 0; poll < MAX_TOKEN_POLLS; ++poll) {
        co_await WaitUnscaled(TOKEN_POLL_PERIOD);
        const auto request = ContainerRequests::Get(m_containerUuid);
        co_await Exchange(m_auth, request, ANONYMOUS);
        if (!IsSuccess(request->Response()))
            continue;

        const std::string payload = Make<StringContainer>(ParseJson(request->Response()->Text()))->Payload();
        if (std::exchange(m_payload, payload) == payload)
            continue;
        m_token = TextMember(DecryptPayload(), "access_token").value_or("");
        if (m_token.empty())
            break;
        co_return;
    }
    throw Error("the social network gave no token");
}

std::string SocialDialog::DecryptPayload() const
{
    const Bytes bytes = FromBase64(m_payload);
    if (bytes.size() < IV_SIZE)
        throw FormatError("the encrypted payload is too short");
    const std::span all(bytes);
    return BytesToString(AesCbcDecrypt(all.subspan(IV_SIZE), m_key, all.first(IV_SIZE)));
}

} // namespace orbisk::qel3
