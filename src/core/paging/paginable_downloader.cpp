/*
 * Sends searches for pages and portions, and takes each answer through one queue: it is parsed,
 * its items are read in slices on the main loop, and it is then handed to its handlers in order of
 * arrival. RequestPage and RequestPortion meet in Request, whose finish handler fills the queue;
 * ReadAnswers drains it and calls itself back through ReadLater or OnParsed when it had to stop
 * early. A numbered page is stored before its handler hears of it, so that the handler can move to
 * it. Clear starts a new search number, by which late answers to the old search are told apart and
 * reported as aborted.
 */
#include "core/paging/paginable_downloader.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/paging/answer_parsing.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/text/format.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {
namespace {

using Constants::FIND_PARAM_LIMIT;
using Constants::FIND_PARAM_OFFSET;

// Two thousand goods take tens of milliseconds to read. Read in slices of this, a page lets the frames, the input and
// the other answers come between.
constexpr Seconds MOST_READING_AT_ONCE = 4ms;

// Take divides by the page size, so a size below 1 must never reach m_pageSize.
void CheckPageSize(int pageSize)
{
    if (pageSize < 1)
        throw OutOfRangeError(
            Format(Debugging::X_00003_PARAMETER_CAN_NOT_BE_LESS_THAN__0_VALUE__1_PARAM, 1, "pageSize"));
}

} // namespace

int PaginableDownloaderBase::PageNumber() const
{
    CheckDisposed();
    return m_currentPageNumber;
}

int PaginableDownloaderBase::Count() const
{
    CheckDisposed();
    return m_pagesCount;
}

int PaginableDownloaderBase::ItemsCount() const
{
    CheckDisposed();
    return m_itemsCount;
}

bool PaginableDownloaderBase::IsPageLoaded(int number) const
{
    CheckDisposed();
    return m_pages.contains(number);
}

bool PaginableDownloaderBase::MoveTo(int number)
{
    if (!IsPageLoaded(number))
        return false;
    // Moving to the page that is already current keeps the count of reads, so such moves do not
    // silence the warning.
    if (std::exchange(m_currentPageNumber, number) != number)
        m_currentPageGetterCalls = 0;
    return true;
}

const PaginableDownloaderBase::Page* PaginableDownloaderBase::ReadCurrentPage() const
{
    if (!IsPageLoaded(m_currentPageNumber))
        return nullptr;
    // With a caution of 5, the sixth read of the same page is the first to be logged. The page is
    // returned all the same.
    if (++m_currentPageGetterCalls > CURRENT_PAGE_GETTER_CALLS_CAUTION)
        Debugger::AutoLog(
            Format(Debugging::W_QEL_00009_TO_MANY_CALLS__0_DETAILS, "PaginableDownloader<T>.CurrentPage"));
    return &m_pages.at(m_currentPageNumber);
}

int PaginableDownloaderBase::FindPageWith(const void* item) const
{
    CheckDisposed();
    // Walks m_cache rather than m_pages, because only it knows the order of age. Items are
    // compared by address, so an equal item from another load of the page is not found.
    for (const int number : m_cache) {
        if (std::ranges::any_of(m_pages.at(number), [item](const auto& held) { return held.get() == item; }))
            return number;
    }
    return 0;
}

void PaginableDownloaderBase::Reinit(int pageSize, int cacheSize, std::vector<QELStringPair> parameters)
{
    CheckDisposed();
    // Checked before anything is assigned, so that a refused call leaves the old search as it was.
    CheckPageSize(pageSize);
    m_parameters = std::move(parameters);
    m_cacheSize = cacheSize;
    Reinit(pageSize);
}

void PaginableDownloaderBase::Reinit(int pageSize)
{
    CheckDisposed();
    CheckPageSize(pageSize);
    // The limit sent to the server and m_pageSize must agree, since offsets and the number of
    // pages are worked out from the latter. An existing limit is overwritten in place, so the
    // query never gains a second one here.
    const auto limit = std::ranges::find(m_parameters, FIND_PARAM_LIMIT, &QELStringPair::Key);
    if (limit != m_parameters.end())
        limit->Value = std::to_string(pageSize);
    else
        m_parameters.push_back({FIND_PARAM_LIMIT, std::to_string(pageSize)});
    m_pageSize = pageSize;
    // The pages held were cut at the old size, and their numbers mean nothing at the new one.
    Clear();
}

void PaginableDownloaderBase::Reinit()
{
    Reinit(m_pageSize);
}

void PaginableDownloaderBase::Clear()
{
    m_pages.clear();
    m_cache.clear();
    m_currentPageNumber = m_pagesCount = m_itemsCount = 0;
    // Raised before the requests are aborted: one that finishes inside AbortRequest must already
    // count as belonging to an old search.
    ++m_search;
    // The list is emptied first, because the finish handler erases from m_requests and would
    // otherwise disturb this loop.
    for (const auto& request : std::exchange(m_requests, {}))
        Auth::Instance().AbortRequest(request);
    // The answers of the old search that are still being read go on to their handlers as aborted, and in order.
    for (Answer& answer : m_answers) {
        // Without a response ReadSome is done with the answer at once, even if a worker is still
        // parsing it.
        answer.response = nullptr;
        answer.json = nullptr;
        answer.page.clear();
    }
    if (!m_answers.empty())
        ReadLater();
}

void PaginableDownloaderBase::Dispose()
{
    Disposable::Dispose();
    Debugger::AutoLog(Format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, TypeName(typeid(*this)),
                             std::hash<const void*>{}(this)));
}

void PaginableDownloaderBase::RequestPage(int number, Handlers handlers)
{
    // Page 3 at 10 items a page starts at offset 10 * (3 - 1) = 20. The product is taken in 64
    // bits, so that a high page number does not overflow an int.
    UrlFields query{{FIND_PARAM_OFFSET, std::to_string(m_pageSize * (std::int64_t{number} - 1))}};
    for (const auto& parameter : m_parameters)
        query.emplace_back(parameter.Key, parameter.Value);
    Request(query, number, std::move(handlers));
}

void PaginableDownloaderBase::RequestPortion(int offset, int limit, Handlers handlers)
{
    UrlFields query{{FIND_PARAM_OFFSET, std::to_string(offset)}, {FIND_PARAM_LIMIT, std::to_string(limit)}};
    // The portion brings its own limit, so the one of the search is left out.
    for (const auto& parameter : m_parameters) {
        if (parameter.Key != FIND_PARAM_LIMIT)
            query.emplace_back(parameter.Key, parameter.Value);
    }
    Request(query, std::nullopt, std::move(handlers));
}

void PaginableDownloaderBase::Request(const UrlFields& query, std::optional<int> number, Handlers handlers)
{
    CheckDisposed();
    const auto request = ContainerRequests::PaginatedFind(query);
    // The search number is captured when the request is made and compared when it finishes; if
    // Clear ran between, the response is dropped and the handlers hear a failure.
    request->OnFinished.Add(this, [this, number, handlers = std::move(handlers),
                                   search = m_search](const HttpRequestPtr& finished, const HttpResponsePtr& response) {
        std::erase(m_requests, finished);
        m_answers.push_back({.request = finished,
                             .response = search == m_search ? response : nullptr,
                             .number = number,
                             .handlers = handlers});
        ReadAnswers();
    });
    // Listed before it is sent, so that a request which ends inside Send is still found and
    // erased.
    m_requests.push_back(request);
    Auth::Instance().Send(request);
}

void PaginableDownloaderBase::ReadAnswers()
{
    // An answer that comes while a handler runs waits for the answers before it.
    if (m_isReading)
        return;
    // Cleared also when a handler throws, which the loop's caller logs.
    struct Reading {
        bool& flag;
        ~Reading() { flag = false; }
    } const reading{m_isReading = true};
    // One deadline for the whole turn, shared by all answers read in it.
    const Seconds until = Clock::Instance().Elapsed() + MOST_READING_AT_ONCE;
    while (!m_answers.empty()) {
        const ReadState state = ReadSome(m_answers.front(), until);
        // Its parsing reads on when it is done.
        if (state == ReadState::Parsing)
            return;
        if (state == ReadState::TimeIsUp)
            return ReadLater();
        // Taken off the queue before its handler runs, since the handler may clear the search or
        // ask for more and so change the queue.
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        try {
            HandOn(std::move(answer));
        } catch (...) {
            // The answers that came after it still go on to their handlers, from the next turn.
            if (!m_answers.empty())
                ReadLater();
            throw;
        }
        if (!m_answers.empty() && Clock::Instance().Elapsed() >= until)
            return ReadLater();
    }
}

void PaginableDownloaderBase::ReadLater()
{
    if (std::exchange(m_isReadLater, true))
        return;
    MainLoop::Instance().Post({this, [this] {
                                   // Reset before reading, so that this turn can post the next
                                   // one.
                                   m_isReadLater = false;
                                   ReadAnswers();
                               }});
}

PaginableDownloaderBase::ReadState PaginableDownloaderBase::ReadSome(Answer& answer, Seconds until)
{
    if (!IsSuccess(answer.response) || !answer.isReadable)
        return ReadState::Done;
    // A short answer is parsed inside this call, and OnParsed has then already filled in json or
    // isReadable, which is why both are looked at again below. For a long one isParsing keeps a
    // later turn from starting a second parse.
    if (!answer.json && !std::exchange(answer.isParsing, true)) {
        ParseAnswer(answer.response,
                    {this, [this, request = answer.request](const ParsedAnswer& json) { OnParsed(request, json); }});
    }
    if (!answer.isReadable)
        return ReadState::Done;
    if (!answer.json)
        return ReadState::Parsing;

    bool isWhole = false;
    answer.isReadable = Guarded("Reading a page", [&] {
        answer.count = Read<int>(*answer.json, Constants::RESPONSE_FIELD_COUNT);
        const auto& results = AsArray(Member(*answer.json, Constants::RESPONSE_FIELD_RESULTS));
        // The number of items read is also the place to go on from: if 40 of 100 were read when
        // time ran out, the next turn starts at results[40]. The clock is asked after an item, so
        // each turn reads at least one.
        while (answer.page.size() < results.size()) {
            answer.page.push_back(ReadItem(results[answer.page.size()]));
            if (answer.page.size() < results.size() && Clock::Instance().Elapsed() >= until)
                return;
        }
        isWhole = true;
    });
    return isWhole || !answer.isReadable ? ReadState::Done : ReadState::TimeIsUp;
}

void PaginableDownloaderBase::OnParsed(const HttpRequestPtr& request, const ParsedAnswer& json)
{
    // Looked up by request, because the answer may have been cleared and handed on while a worker
    // parsed it.
    const auto answer = std::ranges::find(m_answers, request, &Answer::request);
    // Cleared meanwhile: it goes on as aborted.
    if (answer == m_answers.end() || !IsSuccess(answer->response))
        return;
    answer->isParsing = false;
    answer->json = json;
    if (!json) {
        // Parsed again, for the log to tell why it cannot be.
        Guarded("Reading a page", [&] { ParseJson(answer->response->Text()); });
        answer->isReadable = false;
    }
    // Does nothing when the parsing ran inside ReadSome, as ReadAnswers is then still at work.
    ReadAnswers();
}

void PaginableDownloaderBase::HandOn(Answer answer)
{
    const int number = answer.number.value_or(0);
    // An answer that came but could not be read fails with its own status, which may be a
    // successful one; -1 means that there was no response.
    if (!IsSuccess(answer.response) || !answer.isReadable)
        return answer.handlers.failed({number, answer.response ? answer.response->StatusCode() : -1});
    Take(answer);
    if (IsDisposed()) {
        LogInfo(Format("CAN'T RUN CALLBACK PAGINABLE BECAUSE OBJECT DISPOSED {0} w result {1}:{2}",
                       answer.request->GetUri(), answer.response->StatusCode(), answer.response->Text()));
    } else {
        answer.handlers.loaded(answer.page, number);
    }
}

void PaginableDownloaderBase::Take(const Answer& answer)
{
    if (!answer.number) {
        m_itemsCount = answer.count;
        return;
    }
    // 25 items at 10 a page make 2 + 1 = 3 pages, and 20 make 2. An empty result leaves the count
    // at 0, so the next page to arrive sets it again.
    if (m_pagesCount == 0) {
        m_itemsCount = answer.count;
        m_pagesCount = answer.count / m_pageSize + (answer.count % m_pageSize > 0 ? 1 : 0);
    }
    m_pages[*answer.number] = answer.page;
    RecalculateCache(*answer.number);
}

void PaginableDownloaderBase::RecalculateCache(int justLoadedPageNumber)
{
    if (m_cacheSize <= 0)
        return;
    // A page loaded again becomes the newest and is not counted twice. With a size of 2 and pages
    // 1 and 2 held, loading 3 drops 1, while loading 1 again drops nothing and leaves the order 2,
    // 1.
    std::erase(m_cache, justLoadedPageNumber);
    if (std::cmp_greater_equal(m_cache.size(), m_cacheSize)) {
        // This may be the current page: its number stays, but CurrentPage then gives nothing.
        m_pages.erase(m_cache.front());
        m_cache.pop_front();
    }
    m_cache.push_back(justLoadedPageNumber);
}

} // namespace orbisk::qel3
