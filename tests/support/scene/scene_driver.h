#pragma once

#include "scene/stage/scene.h"
#include "support/scene/qt_environment.h"

#include <filesystem>

namespace orbisk::test {

class RuntimeTest;

/// Where to act: the middle of an item, the middle of the item that `Find` gives for a name, or a place in the world.
struct Place {
    Place(const char* path) : where(std::string(path)) {}
    Place(std::string path) : where(std::move(path)) {}
    Place(QQuickItem& item) : where(&item) {}
    Place(QPointF inWorld) : where(inWorld) {}

    std::variant<std::string, QQuickItem*, QPointF> where;
};

/// Uses the scene as a pupil does, with real events at a widget's place on screen: a covered or unwired button does
/// nothing. An item is scrolled into view first, and one that cannot be seen throws. Each action ends with a frame.
class SceneDriver {
public:
    static constexpr Seconds FRAME = 20ms;

    explicit SceneDriver(RuntimeTest& test);
    ~SceneDriver();

    /// Makes a scene object that covers the screen and has `content` as its body, with QtQuick, QtQuick.Layouts and
    /// Orbisk imported; then runs a frame, so that everything has started.
    SceneObject& Load(std::string_view content);
    void LoadScene(std::string name);

    /// By `objectName`, or by "Outer/Inner" with anything between them. One that can be seen is preferred.
    QQuickItem* TryFind(std::string_view path);
    /// The item as a `T`, or else its component `T`. Throws if there is none.
    template <class T = SceneObject>
    T& Find(std::string_view path)
    {
        QQuickItem* item = TryFind(path);
        T* found = dynamic_cast<T*>(item);
        if (const auto* object = qobject_cast<SceneObject*>(item); object && !found)
            found = object->FindComponent<T>();
        return found ? *found : (ThrowNotFound(path), *found);
    }
    /// The first object or component of a class, active or not.
    template <class T>
    T& Find()
    {
        T* found = Scene::Instance().Find<T>(Inactive::Include);
        return found ? *found : (ThrowNotFound(typeid(T).name()), *found);
    }
    /// The frontmost visible text that contains `fragment`: `Click(FindText("Sign in"))`.
    QQuickItem& FindText(std::string_view fragment);

    /// Visible and not transparent, although perhaps covered or scrolled away.
    bool IsShown(std::string_view path);
    std::vector<std::string> VisibleTexts();
    bool Shows(std::string_view fragment);

    /// Run frames, with time passing, until it is so.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
    /// Also until it takes a tap, as for a pupil who sees it: a dialog that came up just after a tap on another lets a
    /// quick second tap go by first.
    [[nodiscard]] bool WaitForShown(std::string_view path);
    [[nodiscard]] bool WaitForHidden(std::string_view path);
    [[nodiscard]] bool WaitForText(std::string_view fragment);
    /// Until every picture asked for so far has been decoded and handed over.
    [[nodiscard]] bool WaitForDecodedPictures();

    void Click(const Place& place, Qt::MouseButton button = Qt::LeftButton);
    void Press(const Place& place, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(const Place& place);
    void Release(Qt::MouseButton button = Qt::LeftButton);
    /// `offset` is in reference units, y up.
    void Drag(const Place& from, QPointF offset);
    void Wheel(const Place& place, float steps);

    void Tap(const Place& place);
    void TouchDown(int finger, const Place& place);
    void TouchMove(int finger, const Place& place);
    void TouchUp(int finger);

    /// Into whatever has the keyboard.
    void Type(std::string_view text);
    /// Clicks a field and replaces its text.
    void TypeInto(const Place& field, std::string_view text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void HoldKey(Qt::Key key);
    void ReleaseKey(Qt::Key key);

    /// The window starts at 1280 x 720.
    void Resize(int width, int height);
    /// Between landscape and portrait.
    void Rotate();

    QImage Grab();
    /// Saves `name`.png in the folder that ORBISK_SCREENSHOTS names, if it is set. The screen is drawn in any case.
    void Screenshot(std::string_view name);

    /// For a test that expects them.
    std::vector<std::string> TakeQtWarnings() { return m_qt.TakeWarnings(); }

protected:
    void BeforeFrame();
    void AfterFrame();

private:
    [[noreturn]] static void ThrowNotFound(std::string_view what);

    /// Opens the window if need be, as it is after `RestartRuntime`.
    QQuickWindow& Window();
    void LayOut();
    QPoint InWindow(const Place& place);
    void SendTouch(int finger, QEventPoint::State state);
    void FinishAction();
    void ExpectNoMissingTexts();

    RuntimeTest& m_test;
    QtEnvironment m_qt;
    QPointer<QQuickWindow> m_window;
    QPoint m_mouse;
    std::map<int, QPoint> m_fingers;
    /// One failure for the first missing text is enough: the same text would fail every frame after it.
    bool m_reportedAMissingText = false;
};

} // namespace orbisk::test
