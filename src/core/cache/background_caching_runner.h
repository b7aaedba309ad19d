#pragma once

#include "core/cache/cachable.h"

namespace orbisk::qel3 {

/// Runs each cache load or store on a background thread of its own, in no particular order.
///
/// The method's owner, which has to come from `Make`, stays alive while the method runs. What the method throws is
/// logged. The runner posts nothing: a load method hands its callback to the main thread itself.
class BackgroundCachingRunner {
public:
    using LoadCache = Callback<const CachingToolsSet&, const CacheLoadingFinished&>;
    using StoreCache = Callback<const CachingToolsSet&>;

    static void Run(CachingToolsSet toolSet, CacheLoadingFinished callback, LoadCache method);
    static void Run(CachingToolsSet toolSet, StoreCache method);
};

} // namespace orbisk::qel3
