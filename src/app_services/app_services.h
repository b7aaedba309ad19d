#pragma once

namespace orbisk {

/// Gives the scene its texts and its click sound, and the logger its translations: adds the global
/// `LabelLocalizerBoss`, which outlives every scene. Call it once in a runtime scope, before the first scene is loaded.
void OpenAppServices();

} // namespace orbisk
