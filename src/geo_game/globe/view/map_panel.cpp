/*
 * Ties the clicks of the globe to the running game. `OnCreate` connects countries and background
 * once; showing and hiding afterwards only switch whether countries can be clicked.
 */
#include "geo_game/globe/view/map_panel.h"

#include "geo_game/globe/globe_model.h"
#include "geo_game/round/game_controller.h"

namespace orbisk {

float MapPanel::ClickTolerance()
{
    return Runtime::Get<CountryClickSettings>().ClickTolerance;
}

void MapPanel::SetClickTolerance(float pixels)
{
    Runtime::Get<CountryClickSettings>().ClickTolerance = pixels;
}

void MapPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().MapPanel = this;
    // The globe model must exist by now with its countries listed, since this loop is what gives
    // them their `Manager`.
    GlobeModel& globe = *GlobeModel::Instance();
    for (CountryClickable* country : globe.Database().Countries)
        country->Manager = {this, &MapPanel::OnClickableWasClicked};
    globe.Background().OnClicked.Add(this, [] { GameController::BackgroundClicked(); });
}

void MapPanel::SetCountriesClickEnabled(bool isActive)
{
    for (CountryClickable* country : CountryDatabase::Instance()->Countries)
        country->SetClickEnabled(isActive);
}

void MapPanel::OnClickableWasClicked(CountryClickable& clickable)
{
    // `SetCountriesClickEnabled` can turn clicks on without showing the panel, so the state is
    // tested here too.
    if (VisibilityState() != VisibilityStates::Hidden)
        GameController::CountryClicked(clickable);
}

Task MapPanel::ShowPanelImplementation()
{
    SetCountriesClickEnabled(true);
    co_return;
}

Task MapPanel::HidePanelImplementation()
{
    SetCountriesClickEnabled(false);
    MapColorScheme::Instance()->SetMenuColors();
    co_return;
}

} // namespace orbisk
