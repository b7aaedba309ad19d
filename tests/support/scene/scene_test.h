#pragma once

#include "support/runtime_test.h"
#include "support/scene/scene_driver.h"

namespace orbisk::test {

/// Adds a window and a `SceneDriver` to a fixture that derives from `RuntimeTest`. The test fails on any warning from
/// Qt or QML, logged exception, or visible text that says "NO KEY:".
template <std::derived_from<RuntimeTest> Base>
class WithScene : public Base, public SceneDriver {
public:
    WithScene() : SceneDriver(static_cast<RuntimeTest&>(*this)) {}
    ~WithScene() override { this->EndLifetime(); }

    void Step(Seconds duration = {}) override
    {
        BeforeFrame();
        Base::Step(duration);
        AfterFrame();
    }
};

/// The fixture for screens and widgets:
///
///     TEST_F(SceneTest, GreetsOnClick)
///     {
///         Load(R"(Greeting { m_title: title }  Label { id: title }  Button { objectName: "Wave" })");
///         Click("Wave");
///         EXPECT_TRUE(Shows("Hello"));
///     }
using SceneTest = WithScene<RuntimeTest>;

} // namespace orbisk::test
