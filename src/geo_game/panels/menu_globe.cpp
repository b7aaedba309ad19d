/*
 * Lets the menus set the globe's input and wait for its flight, which also ends if the globe
 * disappears, since it is looked up every frame.
 */
#include "geo_game/panels/menu_globe.h"

#include "geo_game/globe/motion/globe_controller.h"

namespace orbisk {

void SetGlobeInput(bool isRotationEnabled, bool isZoomEnabled)
{
    if (GlobeController* globe = GlobeController::Instance())
        globe->CurrentInputController->SetControllerEnabledState(isRotationEnabled, isZoomEnabled);
}

Task WaitForGlobeFlight()
{
    while (GlobeController::Instance() && GlobeController::Instance()->Animation.IsPlaying())
        co_await NextFrame();
}

} // namespace orbisk
