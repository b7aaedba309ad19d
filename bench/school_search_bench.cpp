// How long the stand-in school takes to answer a page of a long search: the first one after a change, and one at the
// end of the matches. A page far in must cost what its own entries cost, not what the matches it skips do. The search
// is the catalogue's, against a school of 1,000 times the demo's size (ORBISK_SEARCH_SCALE sets another).

#include "bench/support/figures.h"
#include "platform/json/json_convert.h"
#include "platform/text/number_text.h"
#include "school_server/school_server.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using namespace orbisk;

constexpr std::size_t PAGE = 1000;
/// A page as the paged lists of the pages ask for.
constexpr std::size_t SMALL_PAGE = 10;
constexpr const char* CATALOGUE = "containers/paginated_find/?name=gamedata&payload__type=103"
                                  "&perm=PUBLIC_SERVER_SIDE_ONLY&payload__value__platforms__android__show_in_banner_"
                                  "network=true&ordering=payload.value.order&limit={}&offset={}";

int Scale()
{
    const char* text = std::getenv("ORBISK_SEARCH_SCALE");
    return text ? TryParseNumber<int>(text).value_or(1000) : 1000;
}

class Client {
public:
    explicit Client(const school::SchoolServer& server) : m_server(server)
    {
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, server.CaFile().c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, &m_body);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Append);
    }
    ~Client() { curl_easy_cleanup(m_handle); }

    const std::string& Get(const std::string& path)
    {
        m_body.clear();
        curl_easy_setopt(m_handle, CURLOPT_URL, m_server.Url(path).c_str());
        if (curl_easy_perform(m_handle) != CURLE_OK || m_body.empty()) {
            throw std::runtime_error("No answer to " + path);
        }
        return m_body;
    }

private:
    static std::size_t Append(char* data, std::size_t, std::size_t size, void* text)
    {
        static_cast<std::string*>(text)->append(data, size);
        return size;
    }

    const school::SchoolServer& m_server;
    CURL* m_handle = curl_easy_init();
    std::string m_body;
};

} // namespace

int main()
{
    school::SchoolServer server({.scale = Scale()});
    Client client(server);
    const auto count = ReadOr<std::size_t>(ParseJson(client.Get(fmt::format(CATALOGUE, 1, 0))), "count", 0);
    const auto page = [&](std::size_t limit, std::size_t offset) {
        return
            [&client, limit, offset] { benchmark::DoNotOptimize(client.Get(fmt::format(CATALOGUE, limit, offset))); };
    };
    // The first page of a search that nothing answered since the school last changed.
    const std::string entry = server.Find("name=gamedata&payload__type=103&limit=1").at(0).uuid;
    const auto afterAChange = [&] {
        server.Edit(entry, [](school::Container&) {});
        page(PAGE, 0)();
    };
    // The last full page, so that both pages hold as many entries.
    const std::size_t last = count >= 2 * PAGE ? (count / PAGE - 1) * PAGE : 0;
    const auto [first, far] = bench::TimesInTurns(afterAChange, page(PAGE, last), bench::Caches::AsLeft, 5);
    const double small = bench::TimeOf(page(SMALL_PAGE, count - std::min(count, SMALL_PAGE)), 5);
    bench::Report("school_search.catalogue_entries", static_cast<double>(count));
    bench::Report("school_search.first_page_s", first);
    bench::Report("school_search.last_full_page_s", far);
    bench::ReportAtMost("school_search.last_small_page_ms", small * 1000, 20);
}
