#include "support/scene/qt_environment.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QLocale>

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

// About the machine, not about our code.
constexpr std::array IGNORED_WARNINGS{"XDG_RUNTIME_DIR", "This plugin does not support", "Detected locale",
                                      "Detected system locale"};

struct ProcessState {
    bool needsOpenGl = false;
    std::mutex mutex;
    std::vector<std::string> warnings;
};

ProcessState& State()
{
    static ProcessState state;
    return state;
}

void RecordMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (std::ranges::any_of(IGNORED_WARNINGS, [&](const char* ignored) { return text.contains(ignored); }))
        return;
    std::cerr << text.toStdString() << '\n';
    if (type != QtDebugMsg && type != QtInfoMsg) {
        const std::scoped_lock lock(State().mutex);
        State().warnings.push_back(text.toStdString());
    }
}

/// Qt's own static fonts crash at exit unless the application has released their engines first.
class QuitAfterLastTest final : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest&) override { delete QCoreApplication::instance(); }
};

/// Qt allows one application object per process, so it stays until the last test has ended.
void StartQt()
{
    if (QCoreApplication::instance())
        return;
    if (State().needsOpenGl && !qEnvironmentVariableIsSet("DISPLAY"))
        throw std::runtime_error("These tests draw with OpenGL: run them through scripts/test or xvfb-run");

    // Off screen even with a display, so that tests side by side cannot take the keyboard from each other.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", State().needsOpenGl ? "rhi" : "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Debian 12's software OpenGL driver reuses a frame's work area once its fence reads as signalled, without taking
    // the fence's lock, and so may free the fence while the last of its rasterizer threads is still unlocking it: now
    // and then, on a loaded machine, that corrupts the heap a few seconds into a test. Without rasterizer threads the
    // driver draws on the calling thread and signals before it returns; with many tests side by side that is no slower.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    qInstallMessageHandler(RecordMessage);

    static int argumentCount = 1;
    static char name[] = "orbisk_tests";
    static char* arguments[] = {name, nullptr};
    new QGuiApplication(argumentCount, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new QuitAfterLastTest);
    QLocale::setDefault(QLocale::English);
}

class SteppedAnimations final : public QAnimationDriver {
public:
    explicit SteppedAnimations(const Clock& clock) : m_clock(clock) { install(); }

    qint64 elapsed() const override
    {
        return std::chrono::round<std::chrono::milliseconds>(m_clock.Elapsed() - m_start).count();
    }

private:
    void start() override
    {
        m_start = m_clock.Elapsed();
        QAnimationDriver::start();
    }

    const Clock& m_clock;
    Seconds m_start{};
};

} // namespace

void QtEnvironment::RequireOpenGl()
{
    State().needsOpenGl = true;
}

QtEnvironment::QtEnvironment(const Clock& clock)
{
    StartQt();
    m_animations = std::make_unique<SteppedAnimations>(clock);
}

QtEnvironment::~QtEnvironment()
{
    Advance();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "Qt or QML warned";
}

void QtEnvironment::Advance()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_animations->isRunning())
        m_animations->advance();
}

std::vector<std::string> QtEnvironment::TakeWarnings()
{
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().warnings, {});
}

} // namespace orbisk::test
