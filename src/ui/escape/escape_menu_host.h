#pragma once

#include <vector>

namespace orbisk {

class AbstractGenericPanelManager;

/// What the escape menus ask of the running game, which provides one: `Runtime::Provide<IEscapeMenuHost>(…)`.
class IEscapeMenuHost {
public:
    virtual ~IEscapeMenuHost() = default;

    virtual bool IsRoundInProgress() const = 0;
    /// Also called when there is no round.
    virtual void Pause(bool isPaused) = 0;
    /// A new round, with the settings of the last.
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;
    virtual void ShowMainMenu() = 0;
    /// While any of these is not hidden or disappearing, the pause menu stays closed. Null entries are skipped.
    virtual std::vector<const AbstractGenericPanelManager*> BlockingPanels() const = 0;

    virtual bool IsStartedFromBook() const = 0;
    virtual int GetStarsForBook() const = 0;
    /// Does nothing unless a book started the application.
    virtual void GetBackToBook(int points, int maxPoints) = 0;
};

} // namespace orbisk
