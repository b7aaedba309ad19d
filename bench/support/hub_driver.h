#pragma once

// For benchmarks that start the whole application in their own process and act on its scene as a pupil would, in
// real time.

#include "app/application.h"
#include "app/desktop.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/runtime/main_loop.h"
#include "platform/storage/settings.h"
#include "scene/audio/audio_output.h"
#include "scene/stage/frame_driver.h"
#include "scene/stage/scene.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk::bench {

constexpr Seconds FRAME_TIME = 1s / 60.0;

/// Runs the event loop, frames included, for that long.
inline void RunFor(Seconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
    loop.exec();
}

/// How many times the scene was walked: a walk through a large scene takes a while itself, which a stall watch
/// leaves out.
inline int& SceneWalks()
{
    static int walks = 0;
    return walks;
}

inline void CollectItems(QQuickItem& parent, std::vector<QQuickItem*>& items)
{
    for (QQuickItem* child : parent.childItems()) {
        items.push_back(child);
        CollectItems(*child, items);
    }
}

inline std::vector<QQuickItem*> AllItems()
{
    ++SceneWalks();
    std::vector<QQuickItem*> items;
    CollectItems(Scene::Instance().Root(), items);
    return items;
}

inline bool CanBeSeen(const QQuickItem* item)
{
    for (; item && item != &Scene::Instance().Root(); item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    }
    return item != nullptr;
}

/// A visible item by "Outer/Inner" object names, with anything between them.
inline QQuickItem* FindShown(std::string_view path)
{
    const QStringList names = QString::fromStdString(std::string(path)).split('/');
    for (QQuickItem* item : AllItems()) {
        if (item->objectName() != names.last() || !CanBeSeen(item))
            continue;
        qsizetype next = names.size() - 2;
        for (const QQuickItem* outer = item->parentItem(); outer && next >= 0; outer = outer->parentItem()) {
            if (outer->objectName() == names[next])
                --next;
        }
        if (next < 0)
            return item;
    }
    return nullptr;
}

inline bool IsShown(std::string_view path)
{
    return FindShown(path) != nullptr;
}

inline void SendMouse(QEvent::Type type, QPointF at)
{
    QQuickWindow& window = Scene::Instance().Window();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton, held, {});
    QGuiApplication::sendEvent(&window, &event);
}

/// A press and a release in the item's middle, a frame apart.
inline void Click(QQuickItem& item)
{
    const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    SendMouse(QEvent::MouseMove, at);
    SendMouse(QEvent::MouseButtonPress, at);
    RunFor(FRAME_TIME);
    SendMouse(QEvent::MouseButtonRelease, at);
    RunFor(FRAME_TIME);
}

/// Opens the application as `main` does, with the settings file given, and shows its window.
class OpenApplication {
public:
    explicit OpenApplication(const std::filesystem::path& settings)
    {
        auto startParameters = Settings::Instance().Load({"--settings", settings.string()}, {});
        PackageBridge::Install(std::make_shared<LinuxPackageBridge>(std::move(startParameters)));
        if (!HasUsableOpenGl())
            throw std::runtime_error("The display offers no usable OpenGL");
        Application::Start();
        // As `RunWindow` does.
        MainLoop::Instance().Tick();
        Scene::Instance().Window().setVisible(true);
        m_frames.emplace();
    }

private:
    AudioOutput m_audio;
    std::optional<FrameDriver> m_frames;
};

} // namespace orbisk::bench
