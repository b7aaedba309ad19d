#pragma once

#include "core/base/indexator.h"
#include "core/values/qel_string_pair.h"
#include "platform/runtime/callback.h"

#include <optional>

namespace orbisk::qel3 {

template <class T>
struct ContainersPageLoadedArgs {
    Indexator<std::shared_ptr<T>> Page;
    /// 0 for a portion.
    int Number = 0;
};

struct ContainersPageLoadingFailedArgs {
    /// 0 for a portion.
    int PageNumber = 0;
    /// -1 if no answer came.
    int StatusCode = -1;
};

template <class T>
using ContainersPageLoaded = Callback<const ContainersPageLoadedArgs<T>&>;
using ContainersPageLoadingFailed = Callback<const ContainersPageLoadingFailedArgs&>;

template <class T = void>
class IPaginable;

/// A search result in numbered pages, the first being 1, of which some are loaded and one may be current.
template <>
class IPaginable<void> : public virtual Owner, public virtual Disposable {
public:
    /// 0 until the first move.
    virtual int PageNumber() const = 0;
    /// The numbers of pages and of items. The first page that arrives sets them, and they stay until `Clear`.
    virtual int Count() const = 0;
    virtual int ItemsCount() const = 0;
    virtual bool IsPageLoaded(int number) const = 0;

    /// These refuse a page that is not loaded, and never load one.
    virtual bool MoveTo(int number) = 0;
    bool MoveNext() { return MoveTo(PageNumber() + 1); }
    bool MovePrev() { return MoveTo(PageNumber() - 1); }

    /// Sets up the search, and clears. At most `cacheSize` pages are kept, or all if it is 0.
    /// Throws OutOfRangeError for a page size below 1.
    virtual void Reinit(int pageSize, int cacheSize, std::vector<QELStringPair> parameters) = 0;
    virtual void Reinit(int pageSize) = 0;
    virtual void Reinit() = 0;

    /// Forgets all pages and counts, and aborts the requests, whose `failed` handlers then hear status -1.
    virtual void Clear() = 0;
};

template <class T>
class IPaginable : public virtual IPaginable<> {
public:
    /// Nothing if the current page is not loaded. Each call copies the page, and too many are warned of.
    virtual std::optional<Indexator<std::shared_ptr<T>>> CurrentPage() const = 0;

    /// The oldest page that holds this very item, or 0. Always 0 with a `cacheSize` of 0.
    virtual int FindFirstPageWith(const std::shared_ptr<T>& item) const = 0;
};

template <class T>
class IPaginableDownloader : public virtual IPaginable<T> {
public:
    /// Each request stands alone and reports to its own handlers, which may be empty. Loading never moves.
    virtual void LoadPage(int number, ContainersPageLoaded<T> loaded, ContainersPageLoadingFailed failed) = 0;

    void LoadNext(ContainersPageLoaded<T> loaded, ContainersPageLoadingFailed failed)
    {
        LoadPage(this->PageNumber() + 1, std::move(loaded), std::move(failed));
    }

    void LoadPrev(ContainersPageLoaded<T> loaded, ContainersPageLoadingFailed failed)
    {
        LoadPage(this->PageNumber() - 1, std::move(loaded), std::move(failed));
    }
};

} // namespace orbisk::qel3
