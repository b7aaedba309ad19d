/*
 * Runs the opening sequence of the scene as a timed task. With the default setting, the cover is
 * held for 0.1 s, uncovering begins and lasts 1 s, and the catalogue opens 5.1 s after it began,
 * about 5.2 s after Start.
 */
#include "hub/shell/start_up/scene_starter.h"

#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/session/session_flow.h"
#include "hub/shell/start_up/fader.h"
#include "platform/storage/settings.h"

namespace orbisk {
namespace {

constexpr Seconds COVERED_TIME{0.1};
constexpr float UNCOVERING_SECONDS = 1;
constexpr double OPEN_DELAY_SECONDS = 5.1;

} // namespace

void start_KARDUN_206::Start()
{
    // The session flow and the fader are used without a null check, so both must exist by now.
    SessionFlow::Current()->SetNeedRestoreSession(true);
    Fader::Instance()->FadeIn(0);
    StartTask(OpenHub());
}

Task start_KARDUN_206::OpenHub()
{
    co_await Wait(COVERED_TIME);
    Fader::Instance()->FadeOut(UNCOVERING_SECONDS);
    const Seconds delay{Settings::Instance().Get(OPEN_DELAY_SETTING, OPEN_DELAY_SECONDS)};
    // Counted from the start of the uncovering, not its end: a setting below 1 opens the catalogue
    // while the cover is still fading.
    co_await Wait(delay);
    CatalogueFlow::Current()->ShowMoreGames(true);
}

} // namespace orbisk
