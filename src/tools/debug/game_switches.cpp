#include "tools/debug/game_switches.h"

#include "platform/runtime/runtime.h"

// The game debugger joins the build with the game's rounds; until then the console has no switches to turn.
#if __has_include("geo_game/round/game_debugger.h")
#include "geo_game/round/game_debugger.h"
#define ORBISK_HAS_GAME_DEBUGGER 1
#endif

namespace orbisk {

IGameSwitches* FindGameSwitches()
{
    if (const auto provided = Runtime::Find<IGameSwitches>())
        return provided.get();
#ifdef ORBISK_HAS_GAME_DEBUGGER
    return &Runtime::Get<PublishedGameSwitches<GameDebugger>>();
#else
    return nullptr;
#endif
}

} // namespace orbisk
