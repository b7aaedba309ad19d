#pragma once

#include "support/processes/desktop.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QColor>

#include <array>
#include <optional>

namespace orbisk::test {

/// Where the controls are, in the layout's reference size (see `DesktopWindow`). Only what has no keyboard path yet is
/// here: a screen that opens leaves the keyboard focus where it was, often on a control behind it, so the first control
/// of each screen is clicked, and within a form the keyboard goes on.
namespace at {
constexpr QPoint HUB_SIGN_IN{93, 42};
constexpr QPoint HUB_MENU{50, 42};
constexpr QPoint MENU_REPORT_CARD{120, 304};
/// The first game's card beside the report card: its name, and the experience figure under it.
constexpr QRect REPORT_CARD_FIRST_GAME_NAME{841, 225, 300, 32};
constexpr QRect REPORT_CARD_FIRST_GAME_FIGURE{841, 265, 190, 42};
/// The experience figure of the first card of the games page.
constexpr QRect CATALOGUE_FIRST_GAME_FIGURE{214, 202, 200, 42};
/// The top bar's balance, with the version beside it, which moves with the balance's width.
constexpr QRect TOP_BAR_BALANCE{1030, 20, 160, 44};
/// A stretch of the hub's top bar that nothing is drawn on, and one of its close button's disc beside the cross.
constexpr QRect TOP_BAR_PLAIN{300, 4, 500, 10};
constexpr QRect HUB_CLOSE_DISC{1220, 22, 20, 6};
/// The reward panel's card and its "Take it" button, beside the button's text.
constexpr QRect REWARD_CARD_TOP{400, 165, 480, 12};
constexpr QRect REWARD_TAKE_IT{410, 492, 150, 34};
constexpr QPoint MENU_SHOP{120, 400};
constexpr QPoint MENU_SIGN_OUT{120, 656};
constexpr QPoint SHOP_HINT{948, 418};
constexpr QPoint MENU_QUIT{220, 542};
constexpr QPoint HUB_CLOSE{1230, 42};
constexpr QPoint MODULE_NEW_USER{640, 435};
constexpr QPoint FIRST_FIELD{640, 150};
constexpr QPoint MAKE_ACCOUNT{640, 458};
constexpr QPoint SKIP_CREDENTIALS{640, 414};
constexpr QPoint FIRST_SCHOOL{640, 206};
constexpr QPoint CONFIRM_SCHOOL{640, 452};
constexpr QPoint MENU_PLAY{220, 260};
constexpr QPoint MODE_COUNTRIES{240, 202};
constexpr QPoint CONTINENT_EUROPE{180, 258};
constexpr std::array GLOBE{QPoint{640, 360}, QPoint{560, 300}, QPoint{760, 300}, QPoint{700, 470}, QPoint{420, 520}};
constexpr QPoint SCORE_NEXT{640, 542};
constexpr QPoint BACK{42, 42};
constexpr QPoint MENU_MORE_GAMES{220, 338};
} // namespace at

/// The colours of the places above, from the hub's theme, as a display of 24 bits shows them.
namespace look {
constexpr QColor TOP_BAR{20, 40, 75};
constexpr QColor TOP_BAR_BUTTON{40, 60, 110};
constexpr QColor PRIMARY{37, 99, 235};
constexpr QColor CARD{255, 255, 255};
} // namespace look

/// The built school server and application, each in a process of its own with home and data folders of its own, on
/// an X server of their own.
class SchoolDay : public testing::Test {
protected:
    SchoolDay();
    ~SchoolDay() override;

    /// Steers or inspects the school: `school_server ctl COMMAND...`.
    std::string School(const QStringList& command);

    /// Starts the application and waits for its window.
    void StartApplication();
    /// Where the application keeps its data, such as the session.
    std::filesystem::path DataFolder() const;

    /// Signs `name` in on the sign-in module's form, from the hub's top bar.
    void SignInOnTheModule(const std::string& name, const std::string& password);

    /// The hub's top bar is on screen, and nothing covers it.
    bool IsTheHubOnScreen();
    /// Waits until the hub is on screen and has settled, and keeps it as screenshot `name`. The application opens it
    /// by itself some seconds after each start.
    [[nodiscard]] bool WaitForTheHub(const std::string& name);
    /// Waits until the screen has settled, and keeps it as screenshot `name`.
    [[nodiscard]] bool Settled(const std::string& name);

    /// Where the application's output began on its last start.
    std::size_t LogFromHere() { return m_application->Output().size(); }

    /// Keeps the window's picture, and prints the application's last lines: called on every wait that stalls.
    void KeepWhatWasOnScreen(const std::string& step);
    static constexpr int LOG_TAIL_LINES = 40;

    TempFolder m_folder;
    OwnDisplay m_display;
    QProcessEnvironment m_environment;
    std::filesystem::path m_settings;
    std::optional<Program> m_server;
    std::optional<Program> m_application;
    std::optional<DesktopWindow> m_window;
    /// Goes before the names of the screenshots.
    std::string m_screenshotPrefix = "school_day_";
    int m_stalls = 0;
};

} // namespace orbisk::test
