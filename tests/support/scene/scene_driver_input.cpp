/*
 * Turns a `Place` into a pixel of the window and sends Qt's own test events there, so that the
 * scene reacts through its normal input path. Each mouse or touch call first resolves its place
 * with `InWindow`, which scrolls an item into view or throws, and stores the point in `m_mouse` or
 * `m_fingers`. Later calls build on that state: a release takes no place and happens where the
 * pointer was last put. After the events the test is stepped, so handlers and bindings have run
 * when the call returns.
 */
#include "scene/layout/coordinates.h"
#include "support/runtime_test.h"
#include "support/scene/scene_driver.h"

#include <QQuickWindow>
#include <QTest>

namespace orbisk::test {
namespace {

// A drag offset of (100, 0) arrives as ten moves of 10 units, one frame apart.
constexpr int DRAG_STEPS = 10;
// The same length as `FRAME`, in the plain milliseconds that QTest takes.
constexpr int FRAME_MILLISECONDS = 20;

QPointF MiddleOf(const QQuickItem& item)
{
    return {item.width() / 2, item.height() / 2};
}

// `place` is the item's middle as seen from the list's viewport. Strictly inside, nothing moves;
// otherwise the middle is brought to the centre, as far as the content allows. With a view of 400,
// content of 1000 and position 0, a middle at 700 gives 0 + 700 - 200 = 500, and one at 950 gives
// 750, cut to 600. Content shorter than the view makes `most` 0, so the limits never cross.
void ScrollAxis(QQuickItem& list, const char* position, qreal place, qreal viewLength, const char* contentLength)
{
    if (place > 0 && place < viewLength)
        return;
    const qreal most = std::max(list.property(contentLength).toReal() - viewLength, 0.0);
    list.setProperty(position, std::clamp(list.property(position).toReal() + place - viewLength / 2, 0.0, most));
}

void ScrollIntoView(const QQuickItem& item)
{
    // Goes from the innermost list outwards and maps the item anew for each, because scrolling an
    // inner list moves the item within the outer ones.
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable"))
            continue;
        const QPointF place = item.mapToItem(list, MiddleOf(item));
        ScrollAxis(*list, "contentX", place.x(), list->width(), "contentWidth");
        ScrollAxis(*list, "contentY", place.y(), list->height(), "contentHeight");
    }
}

QPointingDevice* TouchScreen()
{
    // One device for the whole process, made on first use, so that successive touches come from
    // the same screen.
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

} // namespace

QPoint SceneDriver::InWindow(const Place& place)
{
    // A place in the world is only converted: it is neither scrolled to nor checked against the
    // window.
    if (const auto* inWorld = std::get_if<QPointF>(&place.where)) {
        const UiRoot& root = Scene::Instance().Root();
        return root.mapToScene(FromWorld(root, *inWorld)).toPoint();
    }
    const auto* path = std::get_if<std::string>(&place.where);
    const QQuickItem& item = path ? Find<QQuickItem>(*path) : *std::get<QQuickItem*>(place.where);
    // Comes before the scrolling, which reads the sizes and positions of the items.
    LayOut();
    ScrollIntoView(item);

    const QPoint point = item.mapToScene(MiddleOf(item)).toPoint();
    // Only the middle has to be inside: a window of 1280 x 720 accepts x from 0 to 1279. A covered
    // item passes, and the event then goes to whatever lies on top.
    if (!item.isVisible() || !QRect({}, Window().size()).contains(point)) {
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which shows {}",
                                             item.objectName().toStdString(), testing::PrintToString(VisibleTexts())));
    }
    return point;
}

void SceneDriver::Click(const Place& place, Qt::MouseButton button)
{
    Press(place, button);
    Release(button);
}

void SceneDriver::Press(const Place& place, Qt::MouseButton button)
{
    m_mouse = InWindow(place);
    // The pointer arrives before the button goes down, so hover handling comes first, as with a
    // real mouse.
    QTest::mouseMove(&Window(), m_mouse, FRAME_MILLISECONDS);
    QTest::mousePress(&Window(), button, {}, m_mouse, FRAME_MILLISECONDS);
    m_test.Step(FRAME);
}

void SceneDriver::MoveTo(const Place& place)
{
    m_mouse = InWindow(place);
    QTest::mouseMove(&Window(), m_mouse, FRAME_MILLISECONDS);
    m_test.Step(FRAME);
}

void SceneDriver::Release(Qt::MouseButton button)
{
    // Uses the stored point and not the item's present one, so an item that moves while pressed
    // does not take the pointer along.
    QTest::mouseRelease(&Window(), button, {}, m_mouse);
    FinishAction();
}

void SceneDriver::Drag(const Place& from, QPointF offset)
{
    Press(from);
    // Taken from the pressed pixel, after any scrolling. Each step counts from this fixed origin,
    // so rounding to pixels does not add up.
    const QPointF origin = Scene::Instance().Root().WindowToWorld(m_mouse);
    for (int step = 1; step <= DRAG_STEPS; ++step)
        MoveTo(origin + offset * step / DRAG_STEPS);
    Release();
}

void SceneDriver::Wheel(const Place& place, float steps)
{
    MoveTo(place);
    // Qt counts a usual wheel notch as 120, so 1.5 steps become 180 and -1 becomes -120.
    QWheelEvent event(m_mouse, Window().mapToGlobal(m_mouse), {}, {0, qRound(steps * 120)}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    // This event bypasses QTest's mouse functions, so their clock is advanced by hand to keep
    // timestamps rising.
    event.setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp += FRAME_MILLISECONDS));
    QCoreApplication::sendEvent(&Window(), &event);
    FinishAction();
}

void SceneDriver::Tap(const Place& place)
{
    TouchDown(0, place);
    TouchUp(0);
}

void SceneDriver::TouchDown(int finger, const Place& place)
{
    m_fingers[finger] = InWindow(place);
    SendTouch(finger, QEventPoint::Pressed);
}

void SceneDriver::TouchMove(int finger, const Place& place)
{
    // `at` throws for a finger that is not down, where `[]` would quietly add one.
    m_fingers.at(finger) = InWindow(place);
    SendTouch(finger, QEventPoint::Updated);
}

void SceneDriver::TouchUp(int finger)
{
    SendTouch(finger, QEventPoint::Released);
    // Only after the event, which still has to list the finger as released; left in, it would be
    // reported as held from then on.
    m_fingers.erase(finger);
    ExpectNoMissingTexts();
}

void SceneDriver::SendTouch(int finger, QEventPoint::State state)
{
    // Every event lists all the fingers that are down.
    auto sequence = QTest::touchEvent(&Window(), TouchScreen(), false);
    // With finger 0 down and finger 1 just landing, the event holds a move of 0 at its old point
    // and a press of 1.
    for (const auto& [id, point] : m_fingers) {
        if (id == finger && state == QEventPoint::Pressed)
            sequence.press(id, point);
        else if (id == finger && state == QEventPoint::Released)
            sequence.release(id, point);
        else
            sequence.move(id, point);
    }
    sequence.commit();
    m_test.Step(FRAME);
}

void SceneDriver::Type(std::string_view text)
{
    // Goes by code point, so a character outside the basic plane is one key event with both its
    // surrogates. No frame runs between the characters.
    for (const char32_t character : QString::fromStdString(std::string(text)).toUcs4()) {
        const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString::fromUcs4(&character, 1), {});
    }
    FinishAction();
}

void SceneDriver::TypeInto(const Place& field, std::string_view text)
{
    Click(field);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    // The first typed character replaces the selection; an empty text types none, so the selection
    // is deleted by key.
    if (text.empty())
        PressKey(Qt::Key_Backspace);
    Type(text);
}

void SceneDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(&Window(), key, modifiers);
    // A frame passes with the key down, for code that looks at held keys once a frame.
    m_test.Step(FRAME);
    QTest::keyRelease(&Window(), key, modifiers);
    FinishAction();
}

void SceneDriver::HoldKey(Qt::Key key)
{
    QTest::keyPress(&Window(), key);
    FinishAction();
}

void SceneDriver::ReleaseKey(Qt::Key key)
{
    QTest::keyRelease(&Window(), key);
    FinishAction();
}

} // namespace orbisk::test
