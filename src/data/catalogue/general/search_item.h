#pragma once

#include "core/containers/container_type.h"
#include "data/catalogue/general/composite_item.h"
#include "platform/identity/uri.h"

namespace orbisk::qel3 {

/// The part of `SearchItem<T>` that does not depend on `T`.
class SearchItemBase : public CompositeItemBase {
protected:
    /// The request that `DoLoad` is to send: `query`, the first page's place and size, then `after`. The later pages
    /// always go out authorized.
    static HttpRequestPtr FirstPageRequest(UrlFields query, const UrlFields& after = {});

    /// Takes one container of a page. One that throws is logged and skipped.
    virtual void AddResult(const Json& envelope) = 0;
    /// Requests the page after `page`.
    virtual void ContinueLoading(const Json& page);
    /// Runs after the last page. By default the item becomes ready.
    virtual void FinishLoading() { SetIsReady(true); }

    /// Reads the page in slices of a few milliseconds, each a turn of the main loop, in order; a load that is given up,
    /// restarted or disposed meanwhile reads no more of it. Then asks for the next page, or finishes.
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;

private:
    void ReadPage(std::shared_ptr<const Json> page, std::size_t first);
    void ReadLater(std::shared_ptr<const Json> page, std::size_t first);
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
