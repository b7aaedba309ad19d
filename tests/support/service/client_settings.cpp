/*
 * Fills the settings of the open runtime from a running school server, then passes its certificate
 * file to the HTTP client and writes its record as JSON to the server description file. The
 * settings end with the runtime, so `ServiceTest::OpenClient` calls this after every start, before
 * it opens the connection.
 */
#include "support/service/client_settings.h"

#include "connection/servers/default_server.h"
#include "platform/http/http_client.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace orbisk::test {

void PointClientAt(const school::SchoolServer& server)
{
    Settings& settings = Settings::Instance();
    settings.Set("server.ca_file", server.CaFile().string());
    settings.Set("server.push_port", server.PushPort());
    settings.Set("service.production_host", server.Host());
    settings.Set("service.website", "https://" + server.Host());
    settings.Set("service.social_dialog", server.Url("dialog/oauth"));
    settings.Set("social.client_id", "demo-application");
    settings.Set("marketplace.token_url", server.Url("oa2/token/"));
    settings.Set("marketplace.client_id", school::demo::MARKETPLACE_CLIENT_ID);
    settings.Set("marketplace.client_secret", school::demo::MARKETPLACE_CLIENT_SECRET);

    HttpClient::Instance().SetExtraCaFile(server.CaFile());
    WriteFileAtomically(qel3::ServerDescriptionFile(), WriteJson(server.ServerRecord()));
}

} // namespace orbisk::test
