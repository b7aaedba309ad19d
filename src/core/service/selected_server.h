#pragma once

#include <string>

namespace orbisk::qel3 {

/// Tells servers apart, so that each has a cache of its own. The server selector is given to
/// `Runtime::Provide<ISelectedServer>`; without one, no server counts as selected.
class ISelectedServer {
public:
    virtual ~ISelectedServer() = default;

    /// The compact JSON of the selected server's record; empty while none is selected. Called on any thread.
    virtual std::string SelectedServerIdentity() const = 0;
};

} // namespace orbisk::qel3
