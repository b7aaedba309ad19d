/*
 * Checks that a requested window size larger than the screen is shrunk in proportion until it
 * fits, and that one which fits is taken as given.
 */
#include "scene/stage/scene.h"
#include "scene/stage/window_display.h"
#include "support/scene/scene_test.h"

#include <QQuickWindow>
#include <QScreen>

namespace orbisk::test {
namespace {

using WindowDisplayTest = SceneTest;

TEST_F(WindowDisplayTest, ChosenSizeIsFittedToTheScreenItIsOn)
{
    QQuickWindow& window = Scene::Instance().Window();
    const QSize room = window.screen()->availableSize();
    const qreal ratio = window.devicePixelRatio();
    WindowDisplay display;

    // A size saved on a wide screen, brought to a narrow one turned on its side.
    const QSize tooWide(room.width() * 2, room.height());
    // Qt counts window and screen sizes in device-independent pixels, so both sides are multiplied
    // by the ratio first: at 1.5, a width of 800 is passed as 1200.
    display.SetResolution(int(tooWide.width() * ratio), int(tooWide.height() * ratio));
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height());
    EXPECT_NEAR(double(window.width()) / window.height(), 2.0, 0.05) << "keeps its shape";

    // Half the screen, raised to the window's minimum so that the minimum can't alter the result.
    const QSize fits = window.minimumSize().expandedTo(room / 2);
    display.SetResolution(int(fits.width() * ratio), int(fits.height() * ratio));
    EXPECT_EQ(window.size(), fits);
}

} // namespace
} // namespace orbisk::test
