#include "geo_game/panels/game_stage.h"

#include "geo_game/panels/game_flow.h"
#include "hub/shell/hub_events.h"

namespace orbisk {

void GeoGameStage::OnCreate()
{
    SetInstance(this);
    // The pause menu asks the flow from its first click on.
    GameFlow();
    HubEvents::Instance().OnCloseMoreGames.Add(this, &GeoGameStage::BringToFront);
    BringToFront();
}

void GeoGameStage::SendBehindHub()
{
    Object().setZ(BackDepth);
}

void GeoGameStage::BringToFront()
{
    Object().setZ(FrontDepth);
}

} // namespace orbisk
