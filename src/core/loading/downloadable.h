#pragma once

#include "core/base/disposable.h"
#include "platform/json/json.h"
#include "platform/runtime/event.h"

namespace orbisk::qel3 {

template <class T = void>
class IDownloadable;

/// Something that loads itself on request. Main thread only; every member throws once it is disposed.
///
/// Use the data when `IsReady()`, wait for `OnLoaded` when `IsLoading()`, and otherwise call `Load()`.
template <>
class IDownloadable<void> : public virtual Owner, public virtual Disposable {
public:
    virtual bool IsReady() const = 0;
    virtual bool IsLoading() const = 0;
    virtual float Progress01() const = 0;

    /// Does nothing while a load runs. The load may end inside this call.
    virtual void Load() = 0;

    /// Ends the running load without an end event or a callback. False if none was running.
    virtual bool Abort() = 0;
};

template <class T>
using Loaded = Callback<T&>;
template <class T>
using LoadingFailed = Callback<T&>;

/// A downloadable that its listeners know as a `T`. Always inherit it `virtual`:
///
///     class INumberData : public virtual IDownloadable<INumberData> { ... };
///
/// A load raises `OnLoadingStarted`, any progress, and then exactly one of `OnLoaded` and `OnLoadingFailed`, followed
/// by the matching callbacks. A handler may take the item or nothing; `SharedFrom(&item)` keeps it.
template <class T>
class IDownloadable : public virtual IDownloadable<> {
public:
    Event<T&> OnLoadingStarted;
    Event<T&> OnLoaded;
    Event<T&> OnLoadingFailed;
    /// The second argument is the piece of data that has just arrived, or null.
    Event<T&, const Json*> OnLoadingProgress;

    using IDownloadable<>::Load;

    /// Loads with one-shot callbacks, either of which may be empty. While a load runs, a data item adds them to it;
    /// a payload or a remote file drops them.
    virtual void Load(const Loaded<T>& success, const LoadingFailed<T>& fail) = 0;
};

} // namespace orbisk::qel3
