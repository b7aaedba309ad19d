#pragma once

#include "support/scene/qt_environment.h"

namespace orbisk::test {

/// Including this header in any source makes the whole test executable draw with OpenGL, which shaders need. It must
/// then run with a display: `scripts/test` gives it one, and so does `xvfb-run -a`.
inline const bool USES_OPENGL = (QtEnvironment::RequireOpenGl(), true);

} // namespace orbisk::test
