/*
 * Ties the general escape menu to a running round through the `IEscapeMenuHost`. Showing the menu
 * pauses the game and hides the escape button; hiding it brings the button back but does not
 * resume the game. Only Continue and a closed query do that, so the round stays paused while the
 * options are open.
 */
#include "ui/escape/escape_menu_panel.h"

#include "scene/widgets/grid.h"
#include "ui/escape/escape_menu_button_panel.h"
#include "ui/escape/escape_menu_host.h"

namespace orbisk {
namespace {

IEscapeMenuHost& Game()
{
    return Runtime::Get<IEscapeMenuHost>();
}

void ShowEscapeButton()
{
    if (auto* button = EscapeMenuButtonPanel::Instance())
        button->ShowPanel();
}

} // namespace

Task EscapeMenuPanel::ShowPanelImplementation()
{
    Game().Pause(true);
    if (BookButton)
        BookButton->Object().SetActive(Game().IsStartedFromBook());
    // Comes after the book button is switched on or off, so that the grid lays out the buttons
    // that are really there.
    if (auto* grid = FindInChildren<Grid>())
        grid->Reposition();
    if (auto* button = EscapeMenuButtonPanel::Instance())
        button->HidePanel();
    co_await GenericMainEscapePanelManager::ShowPanelImplementation();
}

Task EscapeMenuPanel::HidePanelImplementation()
{
    ShowEscapeButton();
    co_await GenericMainEscapePanelManager::HidePanelImplementation();
}

void EscapeMenuPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    // Resumes here, because the base class only hides the menu for this button.
    if (IsNotNullAndEqualsTo(ContinueButton, clickable)) {
        Game().Pause(false);
        ShowEscapeButton();
    }
    GenericMainEscapePanelManager::OnClickableWasClicked(clickable);
}

void EscapeMenuPanel::OnQueryPanelHidePanel()
{
    Game().Pause(false);
    // The answer may have ended the round, and the main menu has no escape button.
    if (Game().IsRoundInProgress())
        ShowEscapeButton();
}

void EscapeMenuPanel::OnRestartQueryOkPressed()
{
    Game().StartGame();
}

void EscapeMenuPanel::OnMainMenuQueryOkPressed()
{
    Game().ShowMainMenu();
    Game().EndGame();
}

void EscapeMenuPanel::OnBookQueryOkPressed()
{
    Game().GetBackToBook(Game().GetStarsForBook(), 1);
}

} // namespace orbisk
