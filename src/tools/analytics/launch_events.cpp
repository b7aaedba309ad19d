#include "tools/analytics/launch_events.h"

#include "connection/session/game_to_game_parameter.h"
#include "platform/storage/preferences.h"

namespace orbisk::qel3 {

AnalyticsHit LaunchEvent::Hit() const
{
    const GameToGameParameter parameter = GameToGameParameter::ReadFromStartParameters();
    return {EventName(), EventCategory(), parameter.WasDeserialized() ? parameter.SenderTechName() : ""};
}

void FirstLaunchEvent::Send(IAnalyticsProvider& provider) const
{
    Preferences& preferences = Preferences::Instance();
    if (preferences.HasKey(FirstLaunchKey))
        return;
    preferences.SetInt(FirstLaunchKey, 1);
    preferences.Save();
    LaunchEvent::Send(provider);
}

} // namespace orbisk::qel3
