#include "scene/stage/window_display.h"

#include "scene/stage/scene.h"

#include <QLocale>
#include <QQuickWindow>
#include <QScreen>

namespace orbisk {
namespace {

constexpr std::array<QSize, 9> COMMON_SIZES{{{800, 600},
                                             {1024, 768},
                                             {1280, 720},
                                             {1280, 800},
                                             {1366, 768},
                                             {1600, 900},
                                             {1920, 1080},
                                             {2560, 1440},
                                             {3840, 2160}}};

QQuickWindow& Window()
{
    return Scene::Instance().Window();
}

QSize InPixels(QSize size)
{
    return size * Window().devicePixelRatio();
}

ScreenResolution ResolutionOf(QSize pixels)
{
    return {pixels.width(), pixels.height(), qRound(Window().screen()->refreshRate())};
}

} // namespace

QSize FittedToScreen(QSize size, const QScreen& screen)
{
    const QSize room = screen.availableSize();
    return size.boundedTo(room) == size ? size : size.scaled(room * 0.9, Qt::KeepAspectRatio);
}

std::string WindowDisplay::SystemLanguage() const
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::C ? "en" : QLocale::languageToCode(language).toStdString();
}

ScreenResolution WindowDisplay::Resolution() const
{
    return ResolutionOf(InPixels(Window().size()));
}

std::vector<ScreenResolution> WindowDisplay::Resolutions() const
{
    const QSize screen = InPixels(Window().screen()->size());
    std::vector<ScreenResolution> resolutions;
    for (const QSize size : COMMON_SIZES) {
        if (size != screen && size.boundedTo(screen) == size)
            resolutions.push_back(ResolutionOf(size));
    }
    resolutions.push_back(ResolutionOf(screen));
    return resolutions;
}

void WindowDisplay::SetResolution(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const QSize wanted = QSize(width, height) / Window().devicePixelRatio();
    m_windowedSize = FittedToScreen(wanted, *Window().screen()).expandedTo(Window().minimumSize());
    if (!IsFullScreen())
        Window().resize(m_windowedSize);
}

bool WindowDisplay::IsFullScreen() const
{
    return Window().windowStates().testFlag(Qt::WindowFullScreen);
}

void WindowDisplay::SetFullScreen(bool fullScreen)
{
    if (fullScreen == IsFullScreen())
        return;
    if (fullScreen)
        m_windowedSize = Window().size();
    Window().setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    if (!fullScreen && m_windowedSize.isValid())
        Window().resize(m_windowedSize);
}

bool WindowDisplay::HasFocus() const
{
    return Window().isActive();
}

void WindowDisplay::SetCursor(const QCursor& cursor)
{
    // On the root, since Qt resets the window's cursor whenever the pointer leaves an item that has its own.
    Scene::Instance().Root().setCursor(cursor);
}

} // namespace orbisk
