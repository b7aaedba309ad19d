// What the authentication service, the I/O thread and the main loop add to a chain of requests.

#include "bench/support/figures.h"
#include "bench/support/waiting.h"
#include "connection/connection.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "connection/time/server_time_state.h"
#include "core/service/constants.h"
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

/// Sends one request through the service. Its message is then what went on the wire: the address and the headers.
HttpRequestPtr SendOneThroughTheService()
{
    // A new request each time, waited for until it has left flight, so requests never overlap and
    // their costs add up as a chain.
    const auto request = Make<HttpRequest>(Uri(Constants::GET_SERVER_TIME));
    Auth::Instance().Send(request);
    RunUntil([&] { return !request->IsInFlight(); });
    Require(IsSuccess(request->Response()));
    return request;
}

void SendThroughTheService()
{
    for (int i = 0; i < REQUESTS; ++i)
        SendOneThroughTheService();
}

/// Sends the same request on one kept-alive connection, and keeps the answer's headers and body as a plain client
/// would.
class BareClient {
public:
    // libcurl copies the address and the file name, but not the header list or the two strings
    // written to: those have to live, and stay in place, as long as the handle is used.
    BareClient(const HttpMessage& message, const school::SchoolServer& server)
    {
        for (const auto& [name, value] : message.headers)
            m_headers = curl_slist_append(m_headers, (name + ": " + value).c_str());
        // A name with no value tells libcurl to leave out a header that it might add itself.
        m_headers = curl_slist_append(m_headers, "Expect:");
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_handle, CURLOPT_URL, message.uri.ToString().c_str());
        curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, server.CaFile().c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        // Makes a status of 400 or more fail the transfer; otherwise an error page with a body
        // would pass the check in Send.
        curl_easy_setopt(m_handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(m_handle, CURLOPT_HEADERDATA, &m_headerLines);
        curl_easy_setopt(m_handle, CURLOPT_HEADERFUNCTION, &Append);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, &m_body);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Append);
    }
    ~BareClient()
    {
        // The handle goes first, as it still refers to the list.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    void Send()
    {
        for (int i = 0; i < REQUESTS; ++i) {
            // Append only adds, so without clearing, the strings would grow over the 200 answers
            // and an empty body would pass as the one before it.
            m_headerLines.clear();
            m_body.clear();
            Require(curl_easy_perform(m_handle) == CURLE_OK && !m_body.empty());
        }
    }

private:
    // Static, as libcurl takes a plain function pointer; `text` is whichever string was set beside
    // it, so one function serves headers and body. Returning fewer bytes than were given would
    // abort the transfer.
    static std::size_t Append(char* data, std::size_t, std::size_t size, void* text)
    {
        static_cast<std::string*>(text)->append(data, size);
        return size;
    }

    CURL* m_handle = curl_easy_init();
    // Null is an empty list to libcurl: the first append starts it.
    curl_slist* m_headers = nullptr;
    std::string m_headerLines;
    std::string m_body;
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
    // The schedule's own load is over before anything is timed.
    RunUntil([&] { return !schedule->IsLoading(); });

    // One request through the service comes first, because its message supplies the address and
    // headers that the bare client repeats.
    BareClient bare(SendOneThroughTheService()->Message(), server);
    // Each side sends 200 requests, so the ratio needs no scaling: 0.14 s against 0.10 s gives
    // 1.4, within the limit, and 0.16 s gives 1.6, over it.
    const auto [bareSeconds, serviceSeconds] = bench::TimesInTurns([&] { bare.Send(); }, SendThroughTheService);
    bench::ReportAtMost("requests_200_time_over_bare_libcurl", serviceSeconds / bareSeconds, 1.5);
}
