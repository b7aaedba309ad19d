#pragma once

#include "core/paging/paginable.h"
#include "platform/http/http_fwd.h"
#include "platform/identity/uri.h"
#include "platform/json/json.h"
#include "platform/runtime/clock.h"

#include <deque>
#include <map>

namespace orbisk::qel3 {

/// The part of `PaginableDownloader<T>` that does not depend on `T`.
class PaginableDownloaderBase : public virtual IPaginable<> {
public:
    /// Reads of one page through `CurrentPage` that pass without a warning.
    static constexpr int CURRENT_PAGE_GETTER_CALLS_CAUTION = 5;

    int PageNumber() const override;
    int Count() const override;
    int ItemsCount() const override;
    bool IsPageLoaded(int number) const override;
    bool MoveTo(int number) override;
    void Reinit(int pageSize, int cacheSize, std::vector<QELStringPair> parameters) override;
    void Reinit(int pageSize) override;
    void Reinit() override;
    void Clear() override;

    /// Leaves the requests in flight: their failures are still reported, their pages are not.
    void Dispose() override;

protected:
    using Page = std::vector<std::shared_ptr<void>>;

    struct Handlers {
        Callback<const Page&, int /*number*/> loaded;
        ContainersPageLoadingFailed failed;
    };

    void RequestPage(int number, Handlers handlers);
    void RequestPortion(int offset, int limit, Handlers handlers);
    const Page* ReadCurrentPage() const;
    int FindPageWith(const void* item) const;

    virtual std::shared_ptr<void> ReadItem(const Json& json) const = 0;
    /// Drops the oldest page if the one just loaded is one too many.
    virtual void RecalculateCache(int justLoadedPageNumber);

private:
    /// An answer that has come and is not yet handed on. Without a response it is a failure.
    struct Answer {
        HttpRequestPtr request;
        HttpResponsePtr response;
        std::optional<int> number;
        Handlers handlers;
        /// Once parsed: the answer, and the items read of it so far.
        std::shared_ptr<const Json> json;
        int count = 0;
        Page page;
        bool isParsing = false;
        bool isReadable = true;
    };
    enum class ReadState { Done, TimeIsUp, Parsing };

    /// A portion has no page number.
    void Request(const UrlFields& query, std::optional<int> number, Handlers handlers);
    /// Reads the answers in the order they came, a few milliseconds a turn of the main loop; what is left goes to the
    /// back of the loop's queue.
    void ReadAnswers();
    void ReadLater();
    /// Leaves the answer where it got to when the turn's time is up or it is still being parsed.
    ReadState ReadSome(Answer& answer, Seconds until);
    void OnParsed(const HttpRequestPtr& request, const std::shared_ptr<const Json>& json);
    void HandOn(Answer answer);
    void Take(const Answer& answer);

    std::vector<QELStringPair> m_parameters{{"limit", "10"}};
    int m_pageSize = 10;
    int m_cacheSize = 0;

    std::map<int, Page> m_pages;
    /// The loaded pages, oldest first; kept only if the cache has a size.
    std::deque<int> m_cache;
    int m_currentPageNumber = 0;
    int m_pagesCount = 0;
    int m_itemsCount = 0;
    mutable int m_currentPageGetterCalls = 0;

    std::vector<HttpRequestPtr> m_requests;
    std::deque<Answer> m_answers;
    bool m_isReading = false;
    bool m_isReadLater = false;
    /// Counts the calls of `Clear`, so that an answer to an earlier search is not taken for a page of this one.
    unsigned m_search = 0;
};

/// Browses a container search page by page, and keeps the pages that it has received. Main thread only.
/// `T` is a container such as `JsonContainer<GoodsPayload>`. It goes silent when destroyed.
///
/// An answer is read a few milliseconds a turn of the main loop, so that a long page holds no frame up; the answers
/// reach their handlers in the order they came, each once it is read whole. A page is stored, and counted, only then.
///
///     m_goods->Reinit(10, 0, {PayloadTypeField(ContainerType::Goods)});
///     m_goods->LoadPage(1, {this, &Shop::OnPage}, {this, &Shop::OnPageFailed}); // OnPage calls MoveTo(1)
template <class T>
class PaginableDownloader : public PaginableDownloaderBase, public virtual IPaginableDownloader<T> {
public:
    void LoadPage(int number, ContainersPageLoaded<T> loaded, ContainersPageLoadingFailed failed) override
    {
        RequestPage(number, Untyped(std::move(loaded), std::move(failed)));
    }

    /// Loads any stretch of the search without keeping it. Updates the item count.
    void LoadPortion(int offset, int limit, ContainersPageLoaded<T> loaded, ContainersPageLoadingFailed failed)
    {
        RequestPortion(offset, limit, Untyped(std::move(loaded), std::move(failed)));
    }

    std::optional<Indexator<std::shared_ptr<T>>> CurrentPage() const override
    {
        const Page* page = ReadCurrentPage();
        return page ? std::optional(Typed(*page)) : std::nullopt;
    }

    int FindFirstPageWith(const std::shared_ptr<T>& item) const override { return FindPageWith(item.get()); }

private:
    std::shared_ptr<void> ReadItem(const Json& json) const override
    {
        auto item = Make<T>();
        item->Deserialize(json);
        return item;
    }

    static Indexator<std::shared_ptr<T>> Typed(const Page& page)
    {
        std::vector<std::shared_ptr<T>> items;
        for (const auto& item : page)
            items.push_back(std::static_pointer_cast<T>(item));
        return items;
    }

    Handlers Untyped(ContainersPageLoaded<T> loaded, ContainersPageLoadingFailed failed)
    {
        const auto typed = [loaded = std::move(loaded)](const Page& page, int number) {
            loaded({Typed(page), number});
        };
        return {{this, typed}, std::move(failed)};
    }
};

} // namespace orbisk::qel3
