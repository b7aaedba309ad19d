#pragma once

#include "app_services/app_services.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {

/// A scene with the real texts and options.
class UiTest : public SceneTest {
protected:
    UiTest() { OpenAppServices(); }
};

} // namespace orbisk::test
