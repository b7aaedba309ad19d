#pragma once

#include "platform/runtime/task.h"

namespace orbisk {

/// What the menus do to the globe. Both do nothing while no scene has a globe.
void SetGlobeInput(bool isRotationEnabled, bool isZoomEnabled);
/// Ends when the globe's flight has.
Task WaitForGlobeFlight();

} // namespace orbisk
