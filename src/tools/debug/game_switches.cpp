/*
 * Searches `Runtime` on each call, so a provider registered later takes over from the debugger's
 * adapter.
 */
#include "tools/debug/game_switches.h"

#include "platform/runtime/runtime.h"

#include "geo_game/round/game_debugger.h"

namespace orbisk {

IGameSwitches* FindGameSwitches()
{
    if (const auto provided = Runtime::Find<IGameSwitches>())
        return provided.get();
    return &Runtime::Get<PublishedGameSwitches<GameDebugger>>();
}

} // namespace orbisk
