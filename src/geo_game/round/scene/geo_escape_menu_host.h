#pragma once

#include "scene/objects/ref.h"
#include "ui/escape/escape_menu_host.h"

#include <vector>

namespace orbisk {

/// What the escape menus ask of the geography game. The scene's `GameRounds` provides it for as long as it lives.
class AbstractGenericPanelManager;

class GeoEscapeMenuHost final : public IEscapeMenuHost {
public:
    /// The panels over which the menu may not open: the result, the main menu, the options and the query.
    std::vector<Ref<AbstractGenericPanelManager>> Blocking;

    bool IsRoundInProgress() const override;
    void Pause(bool isPaused) override;
    void StartGame() override;
    void EndGame() override;
    void ShowMainMenu() override;
    std::vector<const AbstractGenericPanelManager*> BlockingPanels() const override;
    bool IsStartedFromBook() const override;
    int GetStarsForBook() const override;
    void GetBackToBook(int points, int maxPoints) override;
};

} // namespace orbisk
