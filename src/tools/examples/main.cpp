// The examples program: a list of the framework's example screens, each a scene of its own.

#include "app_services/app_services.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/settings.h"
#include "profile/services.h"
#include "scene/audio/audio_output.h"
#include "scene/objects/lifecycle.h"
#include "scene/stage/frame_driver.h"
#include "scene/stage/scene.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

// Sets up the runtime and settings before the services and the scene, runs the event loop, and
// turns a std::exception thrown inside the try block into a message and a failing exit code.
int main(int argc, char** argv)
{
    using namespace orbisk;

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Qt sees the program name alone, as the other arguments go to the settings. QGuiApplication
    // keeps a reference to this count, so it has to outlive `qt`.
    int qtArgumentCount = 1;
    const QGuiApplication qt(qtArgumentCount, argv);
    QGuiApplication::setApplicationName("Orbisk");
    try {
        // Locals of this block are destroyed in reverse order, also after an exception: `frames`
        // first, then `audio`, and the runtime last.
        const Runtime runtime;
        Settings::Instance().Load(arguments, AppPaths::DefaultSettingsFile());
        const AudioOutput audio;
        qel3::OpenServices();
        OpenAppServices();
        QQuickWindow& window = Scene::Instance().Window();
        window.setTitle("Orbisk examples");
        Scene::Instance().LoadNow("ExamplesScene");
        window.setVisible(true);
        const FrameDriver frames;
        QGuiApplication::exec();
        // Sent after the event loop has ended but while the runtime, audio and frame driver still
        // exist.
        Runtime::Get<Lifecycle>().NotifyQuit();
        window.hide();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "orbisk_examples: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
