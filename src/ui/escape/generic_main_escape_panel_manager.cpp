/*
 * Routes a click on the menu to a query, to the options or to neither, and then hides the menu.
 * While a query or the options are open, the menu listens for their closing; the handler
 * unsubscribes and calls a virtual hook, which by default shows the menu again. The confirmed
 * actions are virtual too, and here they work on the scene and the device directly.
 */
#include "ui/escape/generic_main_escape_panel_manager.h"

#include "scene/objects/deferred.h"
#include "scene/stage/display_device.h"
#include "scene/stage/scene.h"
#include "ui/escape/escape_menu_host.h"
#include "ui/escape/generic_options_escape_panel_manager.h"
#include "ui/escape/generic_query_escape_panel_manager.h"

namespace orbisk {

using Menu = GenericMainEscapePanelManager;

void Menu::OnClickableWasClicked(GenericClickable& clickable)
{
    if (OpenQueryFor(clickable))
        QueryPanelManager->OnPanelHide.AddUnique(this, &Menu::HandleQueryClosed);
    OpenOptionsFor(clickable);
    HidePanel();
}

bool Menu::OpenQueryFor(const GenericClickable& clickable)
{
    // Pairs each button with its text key and its action. The pointers name virtual methods, so a
    // subclass's override is what runs on OK. A button that is not set matches no click.
    const struct {
        const GenericClickable* button;
        const char* textKey;
        void (Menu::*action)();
    } queries[] = {
        {RestartButton, "RestartQuery", &Menu::OnRestartQueryOkPressed},
        {MainMenuButton, "MainMenuQuery", &Menu::OnMainMenuQueryOkPressed},
        {QuitButton, "QuitQuery", &Menu::OnQuitQueryOkPressed},
        {BookButton, "BackToBookQuery", &Menu::OnBookQueryOkPressed},
    };
    for (const auto& query : queries) {
        if (!IsNotNullAndEqualsTo(query.button, clickable))
            continue;
        GenericQueryEscapePanelManager* panel = Query(true);
        if (panel)
            panel->ShowPanel(query.textKey, {this, query.action}, nullptr);
        // True promises that `QueryPanelManager` is set, as the caller subscribes through it
        // without a check.
        return panel != nullptr;
    }
    return false;
}

GenericQueryEscapePanelManager* Menu::Query(bool build)
{
    if (!QueryPanelManager && !QueryScreenName.empty())
        QueryPanelManager = Deferred::Find<GenericQueryEscapePanelManager>(QueryScreenName, Object(), build);
    return QueryPanelManager.get();
}

void Menu::OpenOptionsFor(const GenericClickable& clickable)
{
    if (!IsNotNullAndEqualsTo(OptionsButton, clickable))
        return;
    // The deferred options are looked up only while no panel is known and a name is given.
    if (Deferred* standIn =
            OptionsPanelManager || OptionsScreenName.empty() ? nullptr : Deferred::Naming(OptionsScreenName))
        OptionsPanelManager = standIn->Get<GenericOptionsEscapePanelManager>();
    GenericOptionsEscapePanelManager* options = GetOptionsPanelManagerForCurrentPlatform();
    if (!options)
        return;
    options->OnPanelHide.AddUnique(this, &Menu::HandleOptionsClosed);
    options->ShowPanel();
}

GenericOptionsEscapePanelManager* Menu::GetOptionsPanelManagerForCurrentPlatform() const
{
    // The mobile panel is used only if it is set and the device is mobile; otherwise the general
    // one is, which may be null.
    return OptionsPanelManagerMobile && DisplayDevice::Instance().IsMobile() ? OptionsPanelManagerMobile
                                                                             : OptionsPanelManager;
}

void Menu::HandleQueryClosed()
{
    // Unsubscribes first, so that the menu does not react when the same query is later opened and
    // closed by someone else.
    QueryPanelManager->OnPanelHide.Remove(this, &Menu::HandleQueryClosed);
    OnQueryPanelHidePanel();
}

void Menu::HandleOptionsClosed()
{
    GetOptionsPanelManagerForCurrentPlatform()->OnPanelHide.Remove(this, &Menu::HandleOptionsClosed);
    OptionsPanelOnHidePanel();
}

void Menu::OnRestartQueryOkPressed()
{
    Scene::Instance().Reload();
}

void Menu::OnMainMenuQueryOkPressed()
{
    Scene::Instance().Load(MainMenuSceneName);
}

void Menu::OnQuitQueryOkPressed()
{
    DisplayDevice::Instance().Quit();
}

void Menu::OnBookQueryOkPressed()
{
    // The host is optional here, and without one the click has no further effect.
    if (const auto host = Runtime::Find<IEscapeMenuHost>())
        host->GetBackToBook(0, 0);
}

} // namespace orbisk
