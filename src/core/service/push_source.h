#pragma once

#include "platform/runtime/event.h"

#include <string>

namespace orbisk::qel3 {

/// What this tier hears of the push channel. The receiver is given to `Runtime::Provide<IPushSource>`.
class IPushSource {
public:
    virtual ~IPushSource() = default;

    /// The server reports a change to the container with this uuid. Raised on the main thread.
    Event<const std::string&> OnContainerUpdated;

protected:
    IPushSource() = default;
};

} // namespace orbisk::qel3
