#pragma once

#include <string>

namespace orbisk {

/// What the geography game asks of the hub that it runs in. The game includes this rather than the hub or its flows,
/// so that a change to either does not recompile it. Main thread only.
class IGameHub {
public:
    virtual ~IGameHub() = default;

    /// That of the running hub; null while there is none.
    static IGameHub* Current();

    /// Opens the hub's catalogue of games; with `controlProcessingPanel` the busy panel stands until it has loaded.
    virtual void ShowMoreGames(bool controlProcessingPanel) = 0;
    /// The game's options that the session resumed at start carried; empty if it carried none.
    virtual const std::string& GetSessionOptions() const = 0;
};

} // namespace orbisk
