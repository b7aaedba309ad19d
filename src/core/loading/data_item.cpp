/*
 * Takes the answers of a data item's requests and runs its cache work. An answer to a plain Send
 * is logged if it failed or came back empty, then handed to DoOnLoaded, where the derived class
 * ends the load. Cache reads and writes can run on a worker, and the outcome of a read is posted
 * back to the main thread.
 */
#include "core/loading/data_item.h"

#include "core/cache/background_caching_runner.h"
#include "core/log/debugging.h"
#include "core/service/rest_error.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/text/type_name.h"

#include <algorithm>
#include <ranges>

namespace orbisk::qel3 {
namespace {

/// Looks at the text alone, since the item is about to parse it anyway.
bool IsEmptyJsonArray(std::string_view text)
{
    // Drops spaces and control characters, so "[ ]\n" counts as empty. The test for negative
    // values keeps non-ASCII bytes where char is signed.
    auto symbols = text | std::views::filter([](char symbol) { return symbol > ' ' || symbol < 0; });
    return std::ranges::equal(symbols, std::string_view("[]"));
}

} // namespace

void DataItemBase::DoOnRequestReceived(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    // A failed answer is logged but still reaches DoOnLoaded, so an override has to check
    // IsSuccess itself.
    if (!IsSuccess(response))
        RestErrorWarning(request, response, "(DataItem request)");
    else if (IsEmptyJsonArray(response->Text()))
        LogWarning("Container not found: " + request->GetUri().ToString() + "\n" + response->Text());

    if (IsDisposed())
        LogError("Object " + FullTypeName(ItemType()) + " was disposed during loading");
    else
        DoOnLoaded(request, response);
}

void DataItemBase::DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr&)
{
    ForgetRequest(request);
}

void DataItemBase::DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr&)
{
    ForgetRequest(request);
}

void DataItemBase::LogAborted() const
{
    LogInfo("Abort loading " + FullTypeName(ItemType()));
}

bool DataItemBase::IsCacheLoaded() const
{
    CheckDisposed();
    return m_cacheLoaded;
}

bool DataItemBase::LoadCache(const CachingToolsSet&)
{
    ThrowNotCachable();
}

void DataItemBase::StoreCache(const CachingToolsSet&)
{
    ThrowNotCachable();
}

void DataItemBase::ClearCache(const CachingToolsSet&)
{
    ThrowNotCachable();
}

void DataItemBase::ThrowNotCachable() const
{
    CheckDisposed();
    throw NotImplementedError(std::string(Debugging::X_QEL_00007_SHOULD_BE_IMPLEMENTED_IN_CHILD_CLASS));
}

void DataItemBase::LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback)
{
    CheckDisposed();
    // A pointer to a virtual member calls the derived class's override, here and in
    // StoreCacheAsync.
    BackgroundCachingRunner::Run(toolSet, std::move(callback), {this, &DataItemBase::LoadCacheAsyncImplementation});
}

void DataItemBase::LoadCacheAsyncImplementation(const CachingToolsSet& toolSet, const CacheLoadingFinished& callback)
{
    // A read that throws on the worker is told as one that found nothing, as on the main thread, not left unanswered.
    bool isSuccess = false;
    Guarded("reading the cache", [&] { isSuccess = LoadCache(toolSet); });
    // The callback is copied into the posted task, which may run after this call and its reference
    // are gone.
    if (callback)
        KilnMainThreadDispatcher::Enqueue({this, [callback, isSuccess] { callback({isSuccess}); }});
}

void DataItemBase::StoreCacheAsync(const CachingToolsSet& toolSet)
{
    CheckDisposed();
    BackgroundCachingRunner::Run(toolSet, {this, &DataItemBase::StoreCache});
}

void DataItemBase::Dispose()
{
    // The hold inside LoadCycle::Dispose ends when that returns, but LogStep still needs the
    // object.
    const auto self = KeepAlive();
    LoadCycle::Dispose();
    LogStep(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH);
}

void DataItemBase::OnDispose()
{
    DisposeLoading();
}

} // namespace orbisk::qel3
