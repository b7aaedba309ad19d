/*
 * Answers the escape menu by forwarding each request to the game controller's static calls, the
 * panel slots or the book helpers, so the host holds no round state of its own, only the list of
 * blocking panels.
 */
#include "geo_game/round/scene/geo_escape_menu_host.h"

#include "connection/session/session_data.h"
#include "data/catalogue/apps/book_interactions_helper.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_panels.h"
#include "geo_game/service/app_interactions_helper.h"
#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk {

bool GeoEscapeMenuHost::IsRoundInProgress() const
{
    return GameController::GameInProgress();
}

void GeoEscapeMenuHost::Pause(bool isPaused)
{
    GameController::Pause(isPaused);
}

void GeoEscapeMenuHost::StartGame()
{
    GameController::StartGame();
}

void GeoEscapeMenuHost::EndGame()
{
    GameController::EndGame();
}

void GeoEscapeMenuHost::ShowMainMenu()
{
    Show(GamePanels::Instance().MainMenuPanel);
}

std::vector<const AbstractGenericPanelManager*> GeoEscapeMenuHost::BlockingPanels() const
{
    std::vector<const AbstractGenericPanelManager*> panels;
    // Entries are copied unchecked and in list order, so an empty Ref reaches the caller as a null
    // pointer, and the returned list does not follow later additions to Blocking.
    for (const auto& panel : Blocking)
        panels.push_back(panel.get());
    return panels;
}

bool GeoEscapeMenuHost::IsStartedFromBook() const
{
    // A book start is recognised solely by its continent: None means the game was opened without
    // one.
    return AppInteractionsHelper::BookContinent() != ContinentType::None;
}

int GeoEscapeMenuHost::GetStarsForBook() const
{
    return AppInteractionsHelper::GetStarsForBook();
}

void GeoEscapeMenuHost::GetBackToBook(int points, int maxPoints)
{
    qel3::BookInteractionsHelper::GetBackToBook(qel3::BookInteractionsHelper::GetSessionData(), points, maxPoints);
}

} // namespace orbisk
