#pragma once

#include "core/containers/container_type.h"
#include "data/catalogue/general/composite_item.h"
#include "platform/identity/uri.h"

#include <optional>

namespace orbisk::qel3 {

/// The part of `SearchItem<T>` that does not depend on `T`.
class SearchItemBase : public CompositeItemBase {
public:
    bool Abort() override;

protected:
    /// The request that `DoLoad` is to send: `query`, the first page's place and size, then `after`. The later pages
    /// always go out authorized.
    static HttpRequestPtr FirstPageRequest(UrlFields query, const UrlFields& after = {});

    /// Takes one container of a page. One that throws is logged and skipped.
    virtual void AddResult(const Json& envelope) = 0;
    /// Goes on to the page after `page`, once `page` is read: takes the answer that was asked for ahead, or waits for
    /// it, or else requests it.
    virtual void ContinueLoading(const Json& page);
    /// Runs after the last page. By default the item becomes ready.
    virtual void FinishLoading() { SetIsReady(true); }

    /// Asks for the next page at once, then reads this one in slices of a few milliseconds, each a turn of the main
    /// loop, in order; a load that is given up, restarted or disposed meanwhile reads no more of it. The next page is
    /// read only after the last slice, or the load finishes. A long page is parsed on a worker, this one and the one
    /// asked for ahead alike.
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    /// Ending the load, either way, aborts the page asked for ahead, as giving it up does.
    void SetIsReady(bool ready) override;
    void OnDispose() override;

private:
    /// The request for the page after the one being read, and its answer once it has come. At most one is out.
    struct Ahead {
        HttpRequestPtr request;
        HttpResponsePtr response;
        /// The answer parsed, if it could be.
        std::shared_ptr<const Json> page;
        unsigned generation = 0;
        bool hasArrived = false;
        /// The page before it is read: the answer is handled as soon as it comes.
        bool isAwaited = false;
    };

    void AskAhead(const Json& page);
    void DropAhead();
    void OnAheadAnswer(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void HandleLater(Ahead ahead);
    /// Asks for the page after `page`, and reads it.
    void TakePage(std::shared_ptr<const Json> page);
    void ReadPage(std::shared_ptr<const Json> page, std::size_t first);
    void ReadLater(std::shared_ptr<const Json> page, std::size_t first);

    std::optional<Ahead> m_ahead;
};

/// A data item that loads every page of a container search. A page that fails or cannot be read fails the load, and
/// what the earlier pages brought stays.
template <class T>
class SearchItem : public Downloadable<T, SearchItemBase> {};

/// The search for all of the service account's containers of one kind.
UrlFields ServiceContainersQuery(ContainerType type);

/// Runs `read`, which takes in one element of a list. If that is unreadable it warns and gives false.
bool ReadOrSkip(std::string_view listName, const std::function<void()>& read);

} // namespace orbisk::qel3
