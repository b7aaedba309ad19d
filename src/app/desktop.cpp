#include "app/desktop.h"

#include "platform/device/application_identity.h"
#include "platform/device/package_bridge.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/objects/lifecycle.h"
#include "scene/stage/frame_driver.h"
#include "scene/stage/scene.h"
#include "scene/stage/ui_root.h"
#include "scene/stage/window_display.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QScreen>

#include <csignal>
#include <fmt/format.h>

namespace orbisk {
namespace {

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t isStopSignalled = 0;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    const bool isInfo = type == QtDebugMsg || type == QtInfoMsg;
    WriteLog(isInfo                 ? LogSeverity::Info
             : type == QtWarningMsg ? LogSeverity::Warning
                                    : LogSeverity::Error,
             text.toStdString());
    if (type == QtFatalMsg && QGuiApplication::allWindows().empty()) {
        LogError("Orbisk cannot open its window: it needs a display with OpenGL.");
        std::_Exit(EXIT_FAILURE);
    }
}

/// The scene's own shape in the orientation of the screen, fitted to the room on it: a tablet on its side or a turned
/// school screen gets a tall window, not a small wide one in a corner.
QSize FirstWindowSize(const QScreen& screen)
{
    const QSize room = screen.availableSize();
    const QSize shape = room.height() > room.width() ? QSize(UiRoot::LANDSCAPE_HEIGHT, UiRoot::PORTRAIT_HEIGHT)
                                                     : QSize(UiRoot::PORTRAIT_HEIGHT, UiRoot::LANDSCAPE_HEIGHT);
    return FittedToScreen(shape, screen);
}

} // namespace

void LogQtMessages()
{
    qInstallMessageHandler(LogQtMessage);
}

bool HasUsableOpenGl()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    const std::pair<int, int> needed{2, context.isOpenGLES() ? 0 : 1};
    return context.makeCurrent(&surface) && context.format().version() >= needed;
}

void RunWindow()
{
    const Owner listener;
    bool isQuitRequested = false;
    PackageBridge::Instance().OnQuitRequested.Add(&listener, [&] { isQuitRequested = true; });
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isStopSignalled = 1; });
    MainLoop::Instance().On(FramePhase::Destroy).Add(&listener, [&] {
        if (isQuitRequested || isStopSignalled)
            QCoreApplication::exit();
    });

    QQuickWindow& window = Scene::Instance().Window();
    window.resize(FirstWindowSize(*window.screen()));
    // The first frame on screen is of the started scene, with its panels shown and hidden as they start.
    MainLoop::Instance().Tick();
    window.setVisible(true);
    LogInfo(fmt::format("Orbisk {} has started, in a window of {}x{}", OwnVersion(), window.width(), window.height()));

    const FrameDriver frames;
    QGuiApplication::exec();
    Runtime::Get<Lifecycle>().NotifyQuit();
    window.hide();
}

} // namespace orbisk
