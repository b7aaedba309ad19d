// One school day of a new pupil, through the built programs as a pupil and a teacher would use them.

#include "end_to_end/school_day.h"

#include "platform/storage/files.h"

#include <array>
#include <thread>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string NEW_PUPIL = "sunny_fox";
const std::string NEW_PASSWORD = "Sunny-Meadow-42";
const std::string CLASSMATE = "olena";
const std::string PASSWORD = "globe123";
/// The school's money, and a balance that neither pupil has had.
const QString CURRENCY = "SCH";
const QString RARE_BALANCE = "777";

class SchoolDayTest : public SchoolDay {
protected:
    /// Clicks a control that opens something, waits until the screen has settled, and keeps it as screenshot `name`.
    [[nodiscard]] bool Press(QPoint point, const std::string& name)
    {
        const bool settled = m_window->ClickAndSettle(point, name);
        m_window->Screenshot("school_day_" + name);
        return settled;
    }

    /// From the main menu, on its games page.
    void OpenTheHub(const std::string& name)
    {
        m_window->Click(at::MENU_MORE_GAMES);
        ASSERT_TRUE(WaitForTheHub(name));
    }

    /// The reward panel's card and its button, over the dimmed hub.
    bool IsTheRewardOnScreen()
    {
        return m_window->ShareOf(at::REWARD_CARD_TOP, look::CARD) > 0.95 &&
               m_window->ShareOf(at::REWARD_TAKE_IT, look::PRIMARY) > 0.95;
    }

    /// Waits until `area` shows something else than `before`, and then until the screen has settled.
    [[nodiscard]] bool Changes(QRect area, const std::string& before, const std::string& name)
    {
        return Eventually("it changes: " + name, [&] { return !Shows(area, before); }) && Settled(name);
    }

    /// Whether `area` shows what `grab` does.
    bool Shows(QRect area, const std::string& grab) { return DesktopWindow::AreAlike(m_window->Grab(area), grab); }

    bool SaysToTheSchool(const std::string& step, const std::string& event, std::size_t before)
    {
        return Eventually(step, [&] { return Count(School({"events", QString::fromStdString(event)})) > before; });
    }

    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    /// The pupil's containers on the school server, one a line.
    std::string Owned() { return School({"find", Q("owner__username=" + NEW_PUPIL)}); }

    /// The value of the pupil's container `name`.
    std::string Container(const std::string& name)
    {
        const std::string line = School({"find", Q("owner__username=" + NEW_PUPIL + "&name=" + name)});
        return line.empty() ? "" : School({"show", Q(line.substr(0, line.find(' ')))});
    }

    static std::string ReadFileIfAny(const fs::path& file) { return TryReadFile(file).value_or(""); }

    static std::size_t Count(const std::string& lines)
    {
        return std::ranges::count(lines, '\n') + (lines.empty() || lines.ends_with('\n') ? 0 : 1);
    }
};

TEST_F(SchoolDayTest, ANewPupilJoinsPlaysIsRewardedBuysComesBackAndHandsOver)
{
    ASSERT_NO_FATAL_FAILURE(StartApplication());
    ASSERT_TRUE(WaitForTheHub("01_guest"));

    // Registers in the sign-in module, and joins a school.
    ASSERT_TRUE(Press(at::HUB_SIGN_IN, "02_module"));
    ASSERT_TRUE(Press(at::MODULE_NEW_USER, "03_registration"));
    m_window->Click(at::FIRST_FIELD);
    m_window->Type(NEW_PUPIL);
    m_window->Press("Tab");
    m_window->Type(NEW_PASSWORD);
    m_window->Press("Tab Tab");
    m_window->Type(NEW_PASSWORD);
    m_window->Press("Tab space Tab Tab space");
    ASSERT_TRUE(Settled("04_registration_filled"));
    ASSERT_TRUE(Press(at::MAKE_ACCOUNT, "05_credentials"));
    ASSERT_FALSE(Owned().empty());
    ASSERT_TRUE(Press(at::SKIP_CREDENTIALS, "06_school"));
    ASSERT_TRUE(Press(at::FIRST_SCHOOL, "07_school_chosen"));
    ASSERT_TRUE(Press(at::CONFIRM_SCHOOL, "08_joined"));
    ASSERT_TRUE(SaysToTheSchool("the pupil joins the school", "0025_general_assign_duty_to_me", 0));

    // Plays a round of the country quiz on Europe.
    ASSERT_TRUE(Press(at::HUB_CLOSE, "09_main_menu"));
    const std::size_t saves = Count(School({"events", "0002_orbisk_saveData_sent"}));
    ASSERT_TRUE(Press(at::MENU_PLAY, "10_modes"));
    ASSERT_TRUE(Press(at::MODE_COUNTRIES, "11_continents"));
    m_window->Click(at::CONTINENT_EUROPE);
    // Its countries cannot be told from outside, so the pupil answers wherever there is land on screen.
    std::size_t answer = 0;
    ASSERT_TRUE(Eventually("the quiz ends", [&] {
        m_window->Click(at::GLOBE[answer++ % at::GLOBE.size()]);
        std::this_thread::sleep_for(700ms);
        return Count(School({"events", "0002_orbisk_saveData_sent"})) > saves;
    }));
    ASSERT_TRUE(Settled("12_score"));
    ASSERT_TRUE(Press(at::SCORE_NEXT, "13_continents_after"));
    ASSERT_TRUE(Press(at::BACK, "14_modes_after"));
    ASSERT_TRUE(Press(at::BACK, "15_main_menu_after"));
    ASSERT_NO_FATAL_FAILURE(OpenTheHub("16_hub"));

    ASSERT_TRUE(Press(at::HUB_MENU, "17_menu"));
    ASSERT_TRUE(Press(at::MENU_REPORT_CARD, "18_report_card_before"));
    const std::string gameBefore = m_window->Grab(at::REPORT_CARD_FIRST_GAME_NAME);
    const std::string figureBefore = m_window->Grab(at::REPORT_CARD_FIRST_GAME_FIGURE);
    const std::string experienceBefore = Container("0004_experience");

    // The teacher gives a task, and the school marks it done: the pupil is offered the money it brings, and takes it.
    const std::string task = School({"assign", Q(NEW_PUPIL), "europe"});
    School({"complete", Q(NEW_PUPIL), QString::fromStdString(task).trimmed()});
    ASSERT_TRUE(Eventually("the school pays the task's experience",
                           [&] { return Container("0004_experience") != experienceBefore; }));
    ASSERT_TRUE(Eventually("the reward is offered", [&] { return IsTheRewardOnScreen(); }));
    ASSERT_TRUE(Settled("19_reward"));
    m_window->Press("Return");
    ASSERT_TRUE(Eventually("the pupil takes the money", [&] { return Owned().find(" receipt") != std::string::npos; }));
    ASSERT_TRUE(Eventually("the reward panel goes", [&] { return !IsTheRewardOnScreen(); }));
    ASSERT_TRUE(Settled("20_reward_taken"));
    // The report card stood open under the reward; the pupil looks into the shop and opens the card again for the new
    // figures. The same game's card has another figure: not a highlight or a fade of the whole card, which would change
    // its name too.
    ASSERT_TRUE(Press(at::HUB_MENU, "21_menu"));
    ASSERT_TRUE(Press(at::MENU_SHOP, "21_shop_between"));
    ASSERT_TRUE(Press(at::HUB_MENU, "22_menu"));
    ASSERT_TRUE(Press(at::MENU_REPORT_CARD, "22_report_card_after"));
    EXPECT_TRUE(Shows(at::REPORT_CARD_FIRST_GAME_NAME, gameBefore)) << "the first card is another game's";
    EXPECT_FALSE(Shows(at::REPORT_CARD_FIRST_GAME_FIGURE, figureBefore)) << "the game's figure is the same";

    // Buys a good with it.
    ASSERT_TRUE(Press(at::HUB_MENU, "23_menu"));
    ASSERT_TRUE(Press(at::MENU_SHOP, "24_shop"));
    const std::string itemsBefore = Container("8000_items");
    ASSERT_TRUE(Press(at::SHOP_HINT, "25_good"));
    m_window->Press("Return");
    ASSERT_TRUE(Eventually("the school hands over the good", [&] { return Container("8000_items") != itemsBefore; }));
    ASSERT_TRUE(Settled("26_bought"));
    m_window->Press("Return");
    ASSERT_TRUE(Settled("27_shop_after"));

    // Quits from the main menu, and comes back still signed in.
    ASSERT_TRUE(Press(at::HUB_CLOSE, "28_main_menu"));
    ASSERT_TRUE(Press(at::MENU_QUIT, "29_quit"));
    m_window->Press("Return");
    ASSERT_TRUE(Eventually("the application ends", [&] { return !m_application->IsRunning(); }));
    EXPECT_EQ(m_application->Stop(), 0);
    const std::size_t requestsBefore = Count(School({"requests", Q("owner__username=" + NEW_PUPIL)}));
    ASSERT_NO_FATAL_FAILURE(StartApplication());
    ASSERT_TRUE(Eventually("the session is restored for the pupil", [&] {
        return Count(School({"requests", Q("owner__username=" + NEW_PUPIL)})) > requestsBefore;
    }));
    // The hub opens by itself on its games page, as on every start.
    ASSERT_TRUE(WaitForTheHub("30_hub"));

    // What the pupil's screens show, to tell the classmate's from them: the first game's figure, and the balance once
    // the school has made it one that the classmate's is not.
    const std::string balanceBefore = m_window->Grab(at::TOP_BAR_BALANCE);
    School({"balance", Q(NEW_PUPIL), CURRENCY, RARE_BALANCE});
    ASSERT_TRUE(Changes(at::TOP_BAR_BALANCE, balanceBefore, "31_new_balance"));
    const std::string pupilsBalance = m_window->Grab(at::TOP_BAR_BALANCE);
    const std::string pupilsFigure = m_window->Grab(at::CATALOGUE_FIRST_GAME_FIGURE);

    // Signs out, and a classmate signs in on the same computer.
    ASSERT_TRUE(Press(at::HUB_MENU, "32_menu"));
    ASSERT_TRUE(Press(at::MENU_SIGN_OUT, "33_sign_out"));
    m_window->Press("Return");
    ASSERT_TRUE(Eventually("the session is forgotten", [&] {
        return ReadFileIfAny(DataFolder() / "session.json").find(NEW_PUPIL) == std::string::npos;
    }));
    ASSERT_TRUE(Settled("34_signed_out"));
    ASSERT_NO_FATAL_FAILURE(OpenTheHub("35_guest_hub"));
    const std::string guestsFigure = m_window->Grab(at::CATALOGUE_FIRST_GAME_FIGURE);
    EXPECT_FALSE(DesktopWindow::AreAlike(guestsFigure, pupilsFigure)) << "a guest sees the pupil's figures";
    const std::size_t requestsOfThePupil = Count(School({"requests", Q(NEW_PUPIL)}));
    ASSERT_NO_FATAL_FAILURE(SignInOnTheModule(CLASSMATE, PASSWORD));
    ASSERT_TRUE(Eventually("the classmate is signed in", [&] {
        return ReadFileIfAny(DataFolder() / "session.json").find(CLASSMATE) != std::string::npos;
    }));
    // The games page that stayed open shows her own figures, once they have come.
    ASSERT_TRUE(Changes(at::CATALOGUE_FIRST_GAME_FIGURE, guestsFigure, "36_classmate"));
    EXPECT_TRUE(IsTheHubOnScreen());
    EXPECT_FALSE(Shows(at::CATALOGUE_FIRST_GAME_FIGURE, pupilsFigure)) << "she sees the pupil's figures";
    EXPECT_FALSE(Shows(at::TOP_BAR_BALANCE, pupilsBalance)) << "she sees the pupil's balance";
    // The bar is hers: given the same balance, it reads just as the pupil's did.
    School({"balance", Q(CLASSMATE), CURRENCY, RARE_BALANCE});
    EXPECT_TRUE(
        Eventually("the top bar follows her balance", [&] { return Shows(at::TOP_BAR_BALANCE, pupilsBalance); }));
    ASSERT_TRUE(Press(at::HUB_MENU, "37_classmate_menu"));
    EXPECT_EQ(Count(School({"requests", Q(NEW_PUPIL)})), requestsOfThePupil)
        << "the classmate's application asked for the first pupil's data";
    EXPECT_THAT(ReadFileIfAny(DataFolder() / "session.json"), testing::Not(testing::HasSubstr(NEW_PUPIL)));
}

} // namespace
} // namespace orbisk::test
