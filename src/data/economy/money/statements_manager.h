#pragma once

#include "core/base/indexator.h"
#include "core/base/singleton.h"
#include "data/economy/money/receipt_payload.h"
#include "platform/http/http_fwd.h"

#include <map>

namespace orbisk::qel3 {

/// One page of a user's receipts.
class StatementsPageLoadedArgs {
public:
    using Receipts = std::vector<std::shared_ptr<IReceipt>>;

    StatementsPageLoadedArgs(Receipts receipts, int pageNumber, int totalPages);

    /// Oldest first.
    Indexator<std::shared_ptr<IReceipt>> Content() const { return m_receipts; }
    int Count() const { return static_cast<int>(m_receipts.size()); }
    int PageNumber() const { return m_pageNumber; }
    /// The last page is never full: after a full one comes an empty one.
    int TotalPages() const { return m_totalPages; }
    bool IsLastPage() const { return m_pageNumber == m_totalPages; }

private:
    Receipts m_receipts;
    int m_pageNumber;
    int m_totalPages;
};

/// Fetches the signed-in user's receipts of a time window, page by page. Main thread only.
/// The window starts as the server's last 24 hours. Changing it, or the page size, aborts the pages in flight.
class StatementsManager final : public Singleton<StatementsManager> {
public:
    /// A page that fails is only logged.
    Event<const StatementsPageLoadedArgs&> OnStatementsPageLoaded;

    DateTime From() const { return m_from; }
    DateTime To() const { return m_to; }
    int PageSize() const { return m_pageSize; }

    void SetFrom(DateTime from);
    void SetTo(DateTime to);
    /// Throws OutOfRangeError below 1.
    void SetPageSize(int size);

    /// The first page is 1. Throws InvalidOperationError while nobody listens.
    void LoadPage(int number);

private:
    void OnConstruct() override;
    template <class T>
    void Change(T& setting, T value);
    void DoOnPageLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::map<HttpRequestPtr, int> m_pagesInFlight;
    DateTime m_from;
    DateTime m_to;
    int m_pageSize = 10;
};

} // namespace orbisk::qel3
