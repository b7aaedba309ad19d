#pragma once

#include "platform/runtime/callback.h"

namespace orbisk::qel3 {

/// What the public and the private data of a user have in common. Inherit it `virtual`.
class IPlayerData {
public:
    using Condition = Delegate<bool()>;

    virtual ~IPlayerData() = default;

    /// The hub's quick load, of whichever parts the set has one for.
    virtual void LoadVistal(Callback<> onSuccess, Callback<> onFailed) = 0;

    /// If there is one, a load of the set cannot end until it holds. It is asked whenever a part finishes.
    virtual Condition ExternalLoadedCondition() const = 0;
    virtual void SetExternalLoadedCondition(Condition condition) = 0;
};

} // namespace orbisk::qel3
