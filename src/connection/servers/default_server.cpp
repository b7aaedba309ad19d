#include "connection/servers/default_server.h"

#include "core/service/constants.h"
#include "platform/errors.h"
#include "platform/identity/uri.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace orbisk::qel3 {
namespace {

ServerInfo BuiltInServer()
{
    using namespace Constants;
    const Settings& settings = Settings::Instance();
    const std::string tutoringHost = settings.Get("tutoring.host", "tutoring.orbisk.invalid");
    const UrlFields userdata = {
        {"zkvh_t4ZFRQX4cxG76pYf", tutoringHost},
        {PRIVACY_POLICY_URL_KEY, settings.Get("service.privacy_policy", DefaultPrivacyPolicyUrl())},
        {"zkvz_yYprf5ZBqRczTJAa", settings.Get("tutoring.zone", "lessons")},
        {SERVER_INFO_TARGET_SCHOOL_UUID_KEY, SERVER_INFO_TARGET_SCHOOL_UUID_VALUE},
        {"smartfox_primary_server_bb034cd4af0249699244c78e6ff68d06",
         settings.Get("tutoring.primary_host", tutoringHost)},
        {SERVER_INFO_VERSION_KEY, "1"},
        {USER_AGREEMENT_URL_KEY, settings.Get("service.user_agreement", DefaultUserAgreementUrl())},
        {"zkvp_RskTgSt7kcpm2Gpb", "9937"},
        {SERVER_INFO_INSTANCE_KEY, settings.Get("service.instance", "5d1f0c7be2a94d63a8c41e907b36f2da")},
    };

    ServerInfo server;
    server.Host = ProductionServerAddress();
    server.Name = "Experiment";
    server.APIVersion = "1.3.3";
    server.Type = ServerType::World;
    for (const auto& [key, value] : userdata)
        server.Userdata().Set(key, value);
    return server;
}

/// Throws unless the text describes a server that can be listed and reached.
ServerInfo ReadServer(const std::string& text)
{
    const auto server = As<ServerInfo>(ParseJson(text));
    if (server.Host.empty() || !Uri::TryParse("https://" + server.Host + "/"))
        throw FormatError("it names no host");
    server.InstanceVersion();
    return server;
}

} // namespace

std::filesystem::path ServerDescriptionFile()
{
    return AppPaths::Instance().Data() / "e85afdbb7b88402e9db7bd052cdf1b30.txt";
}

ServerInfo DefaultServer()
{
    try {
        if (const auto text = TryReadFile(ServerDescriptionFile()))
            return ReadServer(*text);
    } catch (const std::exception& error) {
        LogWarning(
            fmt::format("Ignoring the server description {}: {}", ServerDescriptionFile().string(), error.what()));
    }
    return BuiltInServer();
}

} // namespace orbisk::qel3
