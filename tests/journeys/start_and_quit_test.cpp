#include "journeys/journey.h"
#include "platform/crypto/bytes.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/files.h"
#include "scene/objects/deferred.h"
#include "scene/stage/scene.h"
#include "support/endless_files.h"
#include "tools/debug/build_kind.h"

#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <fmt/format.h>
#include <fstream>

namespace orbisk::test {
namespace {

using testing::HasSubstr;

TEST_F(Journey, StartsDrawsInBothOrientationsAndStartsAgain)
{
    Launch();
    RunFor(1s);
    EXPECT_EQ(Scene::Instance().Window().rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    Rotate();
    const QImage picture = Grab();
    EXPECT_EQ(picture.size(), QSize(720, 1280));
    EXPECT_NE(picture.pixelColor(700, 1200), Qt::black);

    Relaunch();
    EXPECT_TRUE(IsShown("MainScene"));
}

TEST_F(Journey, TakesItsTypefaceBeforeItMakesItsWindow)
{
    // A typeface added once the window is there makes the window throw away every text's layout and glyphs at its
    // first frame. As on a computer where the typeface has not been taken yet in this process:
    QGuiApplication::setFont(QFont("DejaVu Sans"));
    int changesSeenByAWindow = 0;
    const QMetaObject::Connection counting = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [&] {
        changesSeenByAWindow += Runtime::Find<Scene>() ? 1 : 0;
    });
    Relaunch();
    QObject::disconnect(counting);
    EXPECT_EQ(changesSeenByAWindow, 0);
    EXPECT_EQ(QGuiApplication::font().family(), "Inter");
    EXPECT_TRUE(IsShown("MainScene"));
}

TEST_F(Journey, BuildsTheDeveloperToolsOnlyInADevelopmentBuildWhereF12OpensTheConsoleAtOnce)
{
    // As a release start, whatever this build is: the sanitizers' builds count as development builds.
    Launch();
    Relaunch([](FakePackageBridge&) { BuildKind::PretendDevelopmentBuild(false); });
    RunFor(1s);
    EXPECT_EQ(TryFind("DebugTools"), nullptr);

    Relaunch([](FakePackageBridge&) { BuildKind::PretendDevelopmentBuild(true); });
    ASSERT_NE(TryFind("DebugTools"), nullptr);
    ASSERT_TRUE(WaitForShown("OpenConsole"));
    PressKey(Qt::Key_F12);
    EXPECT_TRUE(WaitForShown("Console"));
}

/// The real executable, in a process of its own.
class ExecutableTest : public SceneTest {
protected:
    static constexpr int PATIENCE_MILLISECONDS = 60'000;

    ExecutableTest()
    {
        m_environment.remove("QT_QUICK_BACKEND");
        m_environment.insert("XDG_CACHE_HOME", TempPath().c_str());
        m_environment.insert("XDG_CONFIG_HOME", TempPath().c_str());
        m_environment.insert("XDG_DATA_HOME", TempPath().c_str());
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
    }

    /// Asks it to stop once it has started. Gives the exit code, or -1 for a crash.
    int Run(const QStringList& arguments = {})
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationDirPath() + "/orbisk", arguments);
        while (m_output.find("has started") == std::string::npos && process.waitForReadyRead(PATIENCE_MILLISECONDS))
            m_output += process.readAll().toStdString();
        process.terminate();
        process.waitForFinished(PATIENCE_MILLISECONDS);
        m_output += process.readAll().toStdString();
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                   ? process.exitCode()
                   : -1;
    }

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::string m_output;
};

TEST_F(ExecutableTest, EndsCleanlyWhenAskedTo)
{
    EXPECT_EQ(Run(), 0) << m_output;
}

TEST_F(ExecutableTest, SaysThatItNeedsOpenGl)
{
    m_environment.insert("QT_XCB_GL_INTEGRATION", "none");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(m_output, HasSubstr("needs OpenGL"));
    EXPECT_THAT(m_output, HasSubstr("has started"));
}

TEST_F(ExecutableTest, SaysThatItNeedsADisplay)
{
    m_environment.remove("DISPLAY");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(m_output, HasSubstr("needs a display"));
}

/// The first start, with no window size chosen yet, on a screen that stands upright or lies wide.
TEST_F(ExecutableTest, OpensItsFirstWindowInTheShapeOfItsScreen)
{
    const struct {
        int width, height;
        const char* window;
    } screens[] = {
        {720, 1280, "in a window of 720x1280"},
        {1080, 1920, "in a window of 720x1280"},
        {1920, 1080, "in a window of 1280x720"},
        {600, 1000, "in a window of 506x900"},
    };
    for (const auto& screen : screens) {
        const std::filesystem::path config = TempPath() / "screen.json";
        std::ofstream(config) << fmt::format(R"({{"screens": [{{"name": "only", "x": 0, "y": 0, "width": {}, )"
                                             R"("height": {}, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}}]}})",
                                             screen.width, screen.height);
        m_environment.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config.string()));
        m_output.clear();
        // Off screen it has no OpenGL, and opens the window that says so: its first size is the same.
        Run();
        EXPECT_THAT(m_output, HasSubstr(screen.window)) << screen.width << "x" << screen.height;
    }
}

TEST_F(ExecutableTest, NamesASettingsFileThatIsMissing)
{
    EXPECT_EQ(Run({"--settings", "no-such-file.json"}), 1);
    EXPECT_THAT(m_output, HasSubstr("no-such-file.json"));
}

TEST_F(ExecutableTest, StartsOnTheDefaultsWithADamagedSettingsFileNamedAndStartsAgain)
{
    const auto named = TempPath() / "school.json";
    WriteFileAtomically(named, R"({"server": {"port": 1)");
    for (int start = 0; start < 2; ++start) {
        m_output.clear();
        EXPECT_EQ(Run({"--settings", named.c_str()}), 0) << m_output;
        EXPECT_THAT(m_output, HasSubstr("starts with its default settings"));
    }
    EXPECT_EQ(ReadFile(named), R"({"server": {"port": 1)");
}

TEST_F(ExecutableTest, StartsWhenAStartParameterNamesAPipe)
{
    const EndlessFiles endless(TempPath(), ".json");
    const QString session = QString::fromStdString(ToBase64(endless.pipe.string()));
    for (const QStringList& arguments : {QStringList{"--settings", endless.pipe.c_str()}, {"--session", session}}) {
        m_output.clear();
        EXPECT_EQ(Run(arguments), 0) << arguments.join(' ').toStdString() << "\n" << m_output;
        EXPECT_THAT(m_output, HasSubstr("has started"));
    }
}

} // namespace
} // namespace orbisk::test
