/*
 * Sets up a client's folder for use with a running school server. PrepareClient writes the server
 * record, the sibling program's manifest and a first language under the root, and returns the
 * settings that tell the client which hosts, ports, credentials and test accounts to use.
 * InstallSibling can also be called by itself, with a file for a report.
 */
#include "school_server/client_setup.h"

#include "platform/device/application_identity.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace orbisk::school {
namespace {

void StoreFirstLanguage(const std::filesystem::path& preferencesFile, const std::string& language)
{
    constexpr const char* OPTIONS_KEY = "GameOptions_AD8763807D624F89A0106DBCE25676A0";
    Preferences preferences(preferencesFile);
    // Written only if there are no options yet, so preparing the folder again does not undo a
    // language chosen since.
    if (!preferences.HasKey(OPTIONS_KEY)) {
        // "uk" gives 1, "ru" gives 2, and everything else, such as "en", falls back to 0.
        const int number = language == "uk" ? 1 : language == "ru" ? 2 : 0;
        preferences.SetString(OPTIONS_KEY, WriteJson({{"SerializatorVersion", 3}, {"Language", number}}));
    }
}

} // namespace

JsonObject PrepareClient(const SchoolServer& server, const std::filesystem::path& root, const std::string& language)
{
    WriteFileAtomically(root / "data/e85afdbb7b88402e9db7bd052cdf1b30.txt", WriteJson(server.ServerRecord()));
    InstallSibling(root / "data/packages");
    StoreFirstLanguage(root / "config/preferences.json", language);

    // What opens in a browser is plain HTTP, because no browser trusts this server's certificate.
    const std::string site = "http://" + server.Host();
    const JsonObject account{{"username", demo::PUPIL}, {"password", demo::PASSWORD}};
    // A copy, so that the server's name is added for the session example and not for the other
    // three.
    JsonObject session = account;
    session["server"] = server.ServerRecord().at("name");
    return {
        {"paths", JsonObject{{"root", root.string()}}},
        {"server", {{"push_port", server.PushPort()}, {"ca_file", server.CaFile().string()}}},
        {"service", {{"production_host", server.Host()}, {"website", site}, {"social_dialog", site + "/dialog/oauth"}}},
        {"marketplace",
         {{"client_id", demo::MARKETPLACE_CLIENT_ID}, {"client_secret", demo::MARKETPLACE_CLIENT_SECRET}}},
        // The test accounts of the framework's example screens.
        {"examples", {{"login", account}, {"config", account}, {"school", account}, {"session", session}}}};
}

void InstallSibling(const std::filesystem::path& packages, const std::filesystem::path& reportFile)
{
    // Without a report file the argument list is empty; with one it holds "--report" and the path
    // as two separate arguments.
    const JsonObject manifest{
        {"version", OwnVersion()},
        {"executable", SIBLING_PROGRAM},
        {"arguments", reportFile.empty() ? JsonArray() : JsonArray{"--report", reportFile.string()}}};
    // The file is named after the sibling's package id, so installing again replaces the same
    // manifest.
    WriteFileAtomically(packages / (demo::PackageId(demo::SIBLING) + ".json"), WriteIndentedJson(manifest));
}

} // namespace orbisk::school
