#pragma once

#include "support/processes/desktop.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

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
/// The first game's card beside the report card, with its stars.
constexpr QRect REPORT_CARD_FIRST_GAME{668, 184, 580, 128};
constexpr QPoint MENU_SHOP{120, 400};
constexpr QPoint MENU_SIGN_OUT{120, 656};
constexpr QPoint SHOP_HINT{948, 418};
constexpr QPoint MENU_QUIT{220, 542};
constexpr QPoint HUB_CLOSE{1230, 42};
constexpr QPoint MODULE_NEW_USER{640, 435};
constexpr QPoint FIRST_FIELD{640, 150};
constexpr QPoint MAKE_ACCOUNT{640, 346};
constexpr QPoint SKIP_CREDENTIALS{640, 414};
constexpr QPoint FIRST_SCHOOL{640, 206};
constexpr QPoint CONFIRM_SCHOOL{640, 624};
constexpr QPoint MENU_PLAY{220, 260};
constexpr QPoint MODE_COUNTRIES{240, 202};
constexpr QPoint CONTINENT_EUROPE{180, 258};
constexpr std::array GLOBE{QPoint{640, 360}, QPoint{560, 300}, QPoint{760, 300}, QPoint{700, 470}, QPoint{420, 520}};
constexpr QPoint SCORE_NEXT{640, 542};
constexpr QPoint BACK{42, 42};
constexpr QPoint MENU_MORE_GAMES{220, 338};
} // namespace at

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

    /// Where the application's output began on its last start.
    std::size_t LogFromHere() { return m_application->Output().size(); }

    TempFolder m_folder;
    OwnDisplay m_display;
    QProcessEnvironment m_environment;
    std::filesystem::path m_settings;
    std::optional<Program> m_server;
    std::optional<Program> m_application;
    std::optional<DesktopWindow> m_window;
};

} // namespace orbisk::test
