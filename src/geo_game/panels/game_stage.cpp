#include "geo_game/panels/game_stage.h"

#include "hub/shell/hub_events.h"

namespace orbisk {

void GeoGameStage::OnCreate()
{
    SetInstance(this);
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
