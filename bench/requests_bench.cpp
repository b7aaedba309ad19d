// What the authentication service, the I/O thread and the main loop add to a chain of requests.

#include "bench/support/figures.h"
#include "bench/support/waiting.h"
#include "connection/connection.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "connection/time/server_time_state.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/storage/settings.h"
#include "support/recorded_log.h"
#include "support/service/client_settings.h"
#include "support/temp_folder.h"

#include <curl/curl.h>

namespace {

using namespace orbisk;
using namespace orbisk::qel3;
using bench::Require;
using bench::RunUntil;

constexpr int REQUESTS = 200;

void SendThroughTheService()
{
    for (int i = 0; i < REQUESTS; ++i) {
        const auto request = Make<HttpRequest>(Uri(Constants::GET_SERVER_TIME));
        Auth::Instance().Send(request);
        RunUntil([&] { return !request->IsInFlight(); });
        Require(IsSuccess(request->Response()));
    }
}

/// Sends the same request, with the same headers, on one kept-alive connection.
class BareClient {
public:
    explicit BareClient(const school::SchoolServer& server)
    {
        HttpRequest sample{Uri()};
        Helper::AddUserAgentHeader(sample);
        curl_easy_setopt(m_handle, CURLOPT_USERAGENT, sample.Headers().First("User-Agent")->c_str());
        curl_easy_setopt(m_handle, CURLOPT_URL, server.Url("time/").c_str());
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, server.CaFile().c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(
            m_handle, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t, std::size_t size, void*) { return size; });
    }
    ~BareClient() { curl_easy_cleanup(m_handle); }

    void Send()
    {
        for (int i = 0; i < REQUESTS; ++i)
            Require(curl_easy_perform(m_handle) == CURLE_OK);
    }

private:
    CURL* m_handle = curl_easy_init();
};

} // namespace

int main()
{
    const test::TempFolder folder;
    const school::SchoolServer server({.seed = school::Seed::Minimal});
    const Runtime runtime;
    Runtime::Provide<LogSink>(std::make_shared<test::RecordedLog>());
    Settings::Instance().Set("paths.root", folder.Path().string());
    test::PointClientAt(server);

    OpenConnection();
    ServerSelector& selector = ServerSelector::Instance();
    selector.InitExperiment();
    selector.Select(selector.Servers()[0]);
    const auto schedule = Make<ServerMaintenanceSchedule>(ServerTimeState::Shared());
    Runtime::Provide<IMaintenanceState>(schedule);
    schedule->Load();
    RunUntil([&] { return !schedule->IsLoading(); });

    BareClient bare(server);
    const double bareSeconds = bench::TimeOf([&] { bare.Send(); });
    const double serviceSeconds = bench::TimeOf(SendThroughTheService);
    bench::ReportAtMost("requests_200_time_over_bare_libcurl", serviceSeconds / bareSeconds, 1.5);
}
