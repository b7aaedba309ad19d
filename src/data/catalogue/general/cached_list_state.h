#pragma once

#include "core/loading/data_item_state.h"

namespace orbisk::qel3 {

/// A list of the general data that comes from the server, from its cache, or else from the application itself.
template <class T>
class CachedListState : public DataItemCachableState<T> {
public:
    using DataItemCachableState<T>::DataItemCachableState;

    /// Asks for readiness here, because a worker may not.
    void StoreCacheAsync(const CachingToolsSet& toolSet) override
    {
        if (this->CheckDisposed(); this->Online().IsReady())
            this->Online().StoreCacheAsync(toolSet);
    }

protected:
    /// The current side, except that what the server once said is better than the built-in list.
    T& Freshest() const { return this->IsCacheLoaded() ? this->Online() : this->Current(); }
};

} // namespace orbisk::qel3
