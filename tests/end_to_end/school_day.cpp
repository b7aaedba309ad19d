/*
 * Runs the school server and the application as separate processes in a temporary home. The
 * constructor prepares the folders and the environment, then starts the server, which writes the
 * settings file that the application is started with. The methods that click or look at the screen
 * use the window, so StartApplication must come before them. A wait that stalls keeps a picture
 * and the last output, and a failed test prints the whole output of both processes before they are
 * stopped.
 */
#include "end_to_end/school_day.h"

#include "platform/json/json.h"
#include "platform/storage/files.h"

#include <fmt/format.h>

#include <iostream>

namespace orbisk::test {

namespace fs = std::filesystem;

SchoolDay::SchoolDay() : m_environment(QProcessEnvironment::systemEnvironment())
{
    const fs::path home = m_folder.Path() / "home";
    for (const char* each : {"home/.config", "home/.local/share", "home/.cache", "home/runtime", "school"})
        fs::create_directories(m_folder.Path() / each);
    // The XDG base directory specification wants the runtime directory open to its owner alone,
    // mode 0700.
    fs::permissions(home / "runtime", fs::perms::owner_all);
    m_environment.insert("HOME", QString::fromStdString(home.string()));
    m_environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    m_environment.insert("XDG_DATA_HOME", QString::fromStdString((home / ".local/share").string()));
    m_environment.insert("XDG_CACHE_HOME", QString::fromStdString((home / ".cache").string()));
    m_environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "runtime").string()));
    m_environment.insert("DISPLAY", QString::fromStdString(m_display.Name()));
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("LANGUAGE", "en");
    m_environment.insert("LANG", "C.UTF-8");
    // Without the software driver's rasterizer threads, as in the tests that draw in process (see qt_environment.cpp).
    if (!m_environment.contains("LP_NUM_THREADS"))
        m_environment.insert("LP_NUM_THREADS", "0");
    // LC_ALL and LC_MESSAGES take precedence over LANG, so inherited values would undo the locale
    // set above.
    for (const char* each : {"WAYLAND_DISPLAY", "QT_QUICK_BACKEND", "LC_ALL", "LC_MESSAGES"})
        m_environment.remove(each);

    m_settings = m_folder.Path() / "settings.json";
    // Port 0 conventionally lets the system pick a free port, so runs side by side do not collide;
    // the application gets its connection details from the settings file.
    m_server.emplace(BuiltProgram("school_server"),
                     QStringList{"--folder", QString::fromStdString((m_folder.Path() / "school").string()), "--port",
                                 "0", "--push-port", "0", "--language", "en", "--write-client-settings",
                                 QString::fromStdString(m_settings.string())},
                     m_environment);
    (void)Eventually("the school server serves", [&] { return fs::exists(m_settings) || !m_server->IsRunning(); });
    // The wait above also ends when the server exits, and this check then shows its output. It is
    // no ASSERT, since gtest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(m_server->IsRunning()) << m_server->Output();
    OnStall([this](const std::string& step) { KeepWhatWasOnScreen(step); });
}

void SchoolDay::KeepWhatWasOnScreen(const std::string& step)
{
    if (!m_application)
        return;
    const QString chosen = qEnvironmentVariable("ORBISK_SCREENSHOTS");
    const fs::path folder =
        chosen.isEmpty() ? fs::temp_directory_path() / "orbisk_end_to_end" : fs::path(chosen.toStdString());
    // The counter keeps a later stall in the same test from overwriting the earlier picture.
    const fs::path picture =
        folder /
        fmt::format("{}_stalled_{}.png", testing::UnitTest::GetInstance()->current_test_info()->name(), ++m_stalls);
    if (m_window && m_window->SaveAs(picture))
        std::cout << "The window when \"" << step << "\" stalled: " << picture.string() << "\n";
    const std::string& output = m_application->Output();
    std::size_t from = output.size();
    for (int lines = 0; lines <= LOG_TAIL_LINES && from > 0; ++lines)
        from = output.rfind('\n', from - 1);
    std::cout << "The application's last lines then:\n" << output.substr(from == std::string::npos ? 0 : from) << "\n";
}

SchoolDay::~SchoolDay()
{
    // The handler captures `this`, so it is removed before anything it uses is torn down.
    OnStall({});
    if (testing::Test::HasFailure()) {
        if (m_window && m_application->IsRunning())
            m_window->Screenshot("failed_" +
                                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        if (m_application)
            std::cout << "The application's output:\n" << m_application->Output() << "\n";
        std::cout << "The school server's output:\n" << m_server->Output() << "\n";
    }
    // The window was built on the application, so it goes first; the server goes last, so that the
    // application does not lose it while still running.
    m_window.reset();
    m_application.reset();
    m_server->Stop();
}

std::string SchoolDay::School(const QStringList& command)
{
    return RunToEnd(BuiltProgram("school_server"),
                    QStringList{"--folder", QString::fromStdString((m_folder.Path() / "school").string()), "ctl"} +
                        command,
                    m_environment);
}

// May be called again in one test: the old window and process are replaced, while the home and
// data folders stay, so a stored session carries over. A failed ASSERT leaves only this method, so
// callers must check for it, as with ASSERT_NO_FATAL_FAILURE.
void SchoolDay::StartApplication()
{
    m_window.reset();
    m_application.emplace(BuiltProgram("orbisk"),
                          QStringList{"--settings", QString::fromStdString(m_settings.string())}, m_environment);
    m_window.emplace(m_display, *m_application, "Orbisk");
    ASSERT_TRUE(m_window->IsFound()) << m_application->Output();
}

// Returns once the form is sent, without waiting for the outcome; the caller must wait for a sign
// that the user is signed in.
void SchoolDay::SignInOnTheModule(const std::string& name, const std::string& password)
{
    ASSERT_TRUE(m_window->ClickAndSettle(at::HUB_SIGN_IN, "the sign-in module opens"));
    m_window->Click(at::FIRST_FIELD);
    m_window->Type(name);
    m_window->Press("Tab");
    m_window->Type(password);
    m_window->Press("Return");
}

bool SchoolDay::IsTheHubOnScreen()
{
    // Both places must match, so a panel over either one counts as covering the hub. At the
    // reference size the plain stretch has 500 x 10 = 5000 pixels, of which more than 4750 must
    // have the bar's colour.
    return m_window->ShareOf(at::TOP_BAR_PLAIN, look::TOP_BAR) > 0.95 &&
           m_window->ShareOf(at::HUB_CLOSE_DISC, look::TOP_BAR_BUTTON) > 0.95;
}

bool SchoolDay::WaitForTheHub(const std::string& name)
{
    // If the hub never comes, Settled is not called and no screenshot is kept under this name.
    return Eventually("the hub is on screen: " + name, [&] { return IsTheHubOnScreen(); }) && Settled(name);
}

bool SchoolDay::Settled(const std::string& name)
{
    // The result is held back so that the screenshot is taken even when the screen did not settle.
    const bool still = m_window->WaitUntilStill("the screen settles: " + name);
    m_window->Screenshot(m_screenshotPrefix + name);
    return still;
}

fs::path SchoolDay::DataFolder() const
{
    const Json settings = ParseJson(ReadFile(m_settings));
    return fs::path(std::string(settings.at("paths").at("root").as_string())) / "data";
}

} // namespace orbisk::test
