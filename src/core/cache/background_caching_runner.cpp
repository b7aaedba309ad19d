/*
 * Gives each cache load or store a new worker thread and logs its start. Both overloads pack their
 * arguments into a closure, so nothing on the new thread refers to the caller's stack.
 */
#include "core/cache/background_caching_runner.h"

#include "core/log/debugger.h"
#include "core/threads/threads_manager.h"

namespace orbisk::qel3 {
namespace {

void Start(std::string_view signature, Workers::Body body)
{
    const Worker thread = Workers::Instance().Start("cache", std::move(body));
    const auto details = fmt::format("qel3.core.BackgroundCachingRunner.Run({})->RunTaskLoad()", signature);
    // The thread's number is known only after the start, so the body may already be running, or be
    // done, when this is logged.
    Debugger::AutoLog(
        fmt::format(Debugging::D_QEL_00001_THREAD_STARTED__0_ID__1_DETAILS, ThreadNumber(thread.Id()), details));
}

} // namespace

void BackgroundCachingRunner::Run(CachingToolsSet toolSet, CacheLoadingFinished callback, LoadCache method)
{
    Start("CachingToolsSet toolSet, CacheLoadingFinished callback, LoadCache method",
          [owner = method.PinOwner(), toolSet = std::move(toolSet), callback, method](std::stop_token) {
              method(toolSet, callback);
          });
}

void BackgroundCachingRunner::Run(CachingToolsSet toolSet, StoreCache method)
{
    Start("CachingToolsSet toolSet, StoreCache method",
          [owner = method.PinOwner(), toolSet = std::move(toolSet), method](std::stop_token) { method(toolSet); });
}

} // namespace orbisk::qel3
