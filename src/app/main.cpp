/*
 * Answers the help and version options without Qt, and otherwise makes the Qt application and runs
 * the program inside a runtime. The settings are loaded first, then the OpenGL check decides
 * between the real application and a window that explains what is missing. A standard exception
 * from that run becomes one line on stderr and a failure exit code.
 */
#include "app/application.h"
#include "app/desktop.h"
#include "platform/device/application_identity.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/settings.h"
#include "scene/audio/audio_output.h"
#include "scene/stage/scene.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

namespace orbisk {
namespace {

constexpr std::string_view USAGE = R"(Usage: orbisk [option]...

  --settings FILE   read the settings from FILE, not from the configuration folder
  --set KEY=VALUE   override one setting; may be repeated
  --NAME VALUE      a start parameter from a sibling application, such as --session
  --version         print the version
  --help            print this text
)";

int ExplainMissingOpenGl()
{
    LogError("Orbisk needs OpenGL 2.1, which this computer's graphics driver does not offer.");
    // Qt Quick takes its graphics API from this call only before the first window is made, so it
    // precedes the scene.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Scene::Instance().LoadNow("NoOpenGlScene");
    RunWindow();
    return EXIT_FAILURE;
}

int Run(const std::vector<std::string>& arguments)
{
    // Declared first, so it outlives the audio output and whatever else this function opens.
    const Runtime runtime;
    // What Load returns is handed on to the package bridge, which has to be installed before
    // RunWindow subscribes to it.
    auto startParameters = Settings::Instance().Load(arguments, AppPaths::DefaultSettingsFile());
    PackageBridge::Install(std::make_shared<LinuxPackageBridge>(std::move(startParameters)));
    if (!HasUsableOpenGl())
        return ExplainMissingOpenGl();

    const AudioOutput audio;
    Application::Start();
    RunWindow();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace orbisk

int main(int argc, char** argv)
{
    using namespace orbisk;

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The option counts at any position, even as another option's value, and help wins if both are
    // given.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    if (std::ranges::count(arguments, "--version") > 0) {
        std::cout << "Orbisk " << OwnVersion() << '\n';
        return EXIT_SUCCESS;
    }

    LogQtMessages();
    // Qt is shown none of the arguments: it would take "--session" for its own.
    int qtArgumentCount = 1;
    // Qt keeps a reference to the count, so that variable has to live as long as the application
    // object.
    const QGuiApplication qt(qtArgumentCount, argv);
    QGuiApplication::setApplicationName("Orbisk");
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "orbisk: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
