/*
 * Plays the loaded game through clicks, typing, keys and simulated time, and checks which panels
 * show, what they say and what progress is kept. Start carries a test past the intro, Choose
 * clicks along a path of buttons, and Explore goes on to the search bar. Saves, panels and
 * controllers are reached as singletons, so a test can also put progress in place or call a panel
 * directly and watch the live scene answer. Panels change over time, so checks depend on the waits
 * before them: one made too early sees the state before the change.
 */
#include "app_services/app_services.h"
#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/motion/continent_view.h"
#include "geo_game/panels/continent_select_panels.h"
#include "geo_game/panels/country_card_panels.h"
#include "geo_game/panels/game_screens.h"
#include "geo_game/panels/in_game_panels.h"
#include "geo_game/panels/main_menu_panels.h"
#include "geo_game/round/exploration_game_controller.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/round/game_debugger.h"
#include "geo_game/round/game_sounds.h"
#include "geo_game/service/game_save_manager.h"
#include "platform/runtime/main_loop.h"
#include "scene/objects/deferred.h"
#include "scene/widgets/label.h"
#include "scene/widgets/texture.h"
#include "support/scene/fake_display.h"
#include "support/scene/needs_opengl.h"
#include "support/scene/scene_test.h"
#include "ui/escape/escape_menu_button_panel.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <functional>

namespace orbisk::test {
namespace {

using testing::HasSubstr;

class PanelsTest : public SceneTest {
protected:
    // English is set before the load because the tests compare shown texts, such as "Poland" or
    // "Nothing found", word for word. A test that needs another language switches it on the loaded
    // scene.
    PanelsTest()
    {
        OpenAppServices();
        GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
        Load("GeoGame {}");
    }

    // Each click is followed by 500 ms, so that the next button, often on a panel the click has
    // just brought up, can be clicked in turn. Tests that must look sooner, or wait for a flight,
    // use Click with a wait of their own.
    void Choose(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            Click(button);
            RunFor(500ms);
        }
    }

    /// Past the intro, on the main menu.
    void Start()
    {
        RunFor(3.5s);
        ASSERT_TRUE(WaitForShown("MainMenuPanel"));
        RunFor(500ms);
    }

    /// The texts and controls shown in a panel that are cut off or reach past the screen's edges, by name or text.
    std::vector<std::string> CutOrOffScreen(std::string_view panel)
    {
        std::vector<std::string> faults;
        QQuickItem* root = TryFind(panel);
        // A missing panel is itself reported as a fault; an empty list would read as a panel that
        // fits.
        if (!root)
            return {std::string(panel) + " is missing"};
        const QRectF screen(0, 0, root->window()->width(), root->window()->height());
        std::function<void(QQuickItem&)> walk = [&](QQuickItem& item) {
            // Returning here skips the children too, so whatever sits under a hidden or fully
            // transparent item is not judged. A panel that is itself hidden therefore yields no
            // faults.
            if (!item.isVisible() || item.opacity() == 0)
                return;
            const bool isText = item.inherits("QQuickText");
            if (isText || item.inherits("QQuickAbstractButton")) {
                const QString name = isText ? item.property("text").toString() : item.objectName();
                // Scene coordinates make the place comparable with the window's rectangle, however
                // deep the item is nested.
                const QRectF place = item.mapRectToScene(item.boundingRect());
                // Half a pixel of slack absorbs rounding: on a screen 720 wide, a right edge at
                // 720.4 passes and one at 721 is a fault. Items without an area, such as an empty
                // text, cover nothing and are left out.
                if (!place.isEmpty() && !screen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place))
                    faults.push_back(name.toStdString() + " reaches past the screen");
                if (isText && item.property("truncated").toBool())
                    faults.push_back(name.toStdString() + " is cut off");
            }
            for (QQuickItem* child : item.childItems())
                walk(*child);
        };
        walk(*root);
        return faults;
    }

    /// From the main menu into exploration, with its search bar up.
    void Explore()
    {
        Start();
        Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Exploration"});
        ASSERT_TRUE(WaitForShown("SearchPanel"));
    }

    /// As if the progress had just been loaded.
    static void SetProgress(GameMode mode, ContinentType continent, int progress)
    {
        // Written before the event is raised, so that listeners reading the save already find the
        // new number.
        GameSaveManager::Save().SetProgress(mode, continent, progress);
        GameDataManager::Instance()->OnGameProgressLoaded.Raise();
    }
    static int GetProgress(GameMode mode, ContinentType continent)
    {
        return GameSaveManager::Save().GetProgress(mode, continent);
    }
    // Null until a country is chosen, which is how tests show that a key or click picked nothing.
    static const CountryClickable* Selected() { return ExplorationGameController::Instance()->SelectedClickable; }

    // The result is dereferenced at once, so the code must be one the database knows.
    static CountryClickable& CountryOf(const char* code) { return *CountryDatabase::FindClickable(code); }
    std::string TextOf(std::string_view path) { return Find<Label>(path).Text(); }

    // Member initializers run before the constructor's body, so the fake display is in place
    // before the scene loads.
    FakeDisplay& display = FakeDisplay::Install();
};

TEST_F(PanelsTest, TheIntroGivesWayToTheMenuThatLeadsToTheContinentsAndBack)
{
    EXPECT_TRUE(IsShown("IntroPanel"));
    Screenshot("intro");
    Start();
    EXPECT_FALSE(IsShown("IntroPanel"));
    Screenshot("main_menu");

    EXPECT_FALSE(IsShown("MainMenuPanel/Book")) << "no book started the game";
    Choose({"MainMenuPanel/Play"});
    EXPECT_TRUE(IsShown("GameModeSelectPanel"));
    EXPECT_FALSE(IsShown("MainMenuPanel"));
    EXPECT_FALSE(IsShown("EscapeMenuButtonPanel")) << "no round to pause yet";
    EXPECT_EQ(TextOf("GameModeSelectPanel/Country/Stars"), "0/6");
    Screenshot("modes");

    Choose({"GameModeSelectPanel/Capital"});
    EXPECT_TRUE(IsShown("GameContinentSelectPanel"));
    EXPECT_EQ(TextOf("ContinentSelectInfoPanel/Mode"), "Capitals");
    EXPECT_FALSE(IsShown("EscapeMenuButtonPanel"));
    Screenshot("quiz_continents");

    // The two buttons undo the two steps in reverse: from the continents to the modes, then from
    // the modes to the main menu.
    Choose({"BackToGameModeSelectButtonPanel/Back", "BackToMenuButtonPanel/Back"});
    EXPECT_TRUE(IsShown("MainMenuPanel"));
    EXPECT_FALSE(IsShown("GameModeSelectPanel"));
    EXPECT_FALSE(IsShown("GameContinentSelectPanel"));
}

TEST_F(PanelsTest, AContinentOpensAtSixtyPercentInItsOwnModeAndShowsItsStarAtEighty)
{
    Start();
    // Full marks in Country must not open anything in Capital. The other two values sit one below
    // a threshold: 59 under the 60 that opens the next continent, 79 under the 80 that earns a
    // star.
    SetProgress(GameMode::Country, ContinentType::Europe, 100);
    SetProgress(GameMode::Capital, ContinentType::Europe, 59);
    SetProgress(GameMode::Capital, ContinentType::AllWorld, 79);
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Capital"});
    auto& quiz = *GameContinentSelectPanel::Instance();
    // The indices follow the panel's order of continents: 0 is Europe, 1 is Asia and 2 is
    // Australia.
    const auto button = [&](int index) -> GameContinentClickable& { return *quiz.ContinentClickables.at(index); };
    EXPECT_FALSE(button(1).Unlocked()) << "Asia";
    EXPECT_EQ(TextOf("GameContinentSelectPanel/Europe/Progress"), "59%");
    EXPECT_EQ(TextOf("GameContinentSelectPanel/AllWorld/Progress"), "79%");
    // A locked continent shows no percentage at all, which sets it apart from an open one that has
    // not been played, shown as "0%" further down.
    EXPECT_EQ(TextOf("GameContinentSelectPanel/Asia/Progress"), "");

    // A load of the progress refreshes the open panel.
    SetProgress(GameMode::Capital, ContinentType::Europe, 80);
    // Europe's 80 passes both thresholds at once: it opens Asia, and it earns Europe's star, whose
    // percentage then disappears. Asia starts at 0%, so Australia after it stays locked.
    EXPECT_TRUE(button(1).Unlocked());
    EXPECT_TRUE(button(0).StarUnlocked());
    EXPECT_EQ(TextOf("GameContinentSelectPanel/Europe/Progress"), "");
    EXPECT_EQ(TextOf("GameContinentSelectPanel/Asia/Progress"), "0%");
    EXPECT_FALSE(button(2).Unlocked()) << "Australia";
    Screenshot("quiz_continents_open");
}

TEST_F(PanelsTest, TheIntrosPictureFollowsTheLanguageAtOnceAndStaysWithoutOneOfItsOwn)
{
    const QString folder = QDir::tempPath() + "/orbisk_intro_test";
    QDir().mkpath(folder);
    // The widths serve as identity marks: 20 means the Ukrainian picture is loaded, 30 the Russian
    // one.
    for (const auto& [name, width] : {std::pair{"uk.png", 20}, {"ru.png", 30}}) {
        QImage picture(width, 10, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(folder + '/' + name));
    }
    IntroPanel& intro = *IntroPanel::Instance();
    // An entry is a language name, an equals sign and a path. English is left out on purpose for
    // the last check, where the Russian picture has to stay.
    intro.LocalizedTextures = {"uk=" + (folder + "/uk.png").toStdString(), "ru=" + (folder + "/ru.png").toStdString()};
    const auto width = [&] { return intro.LoadSprite->Image().width(); };

    // No time passes between a switch and its check, so the picture has to change within
    // SetLanguage itself and not on a later frame.
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::uk);
    EXPECT_EQ(width(), 20);
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::ru);
    EXPECT_EQ(width(), 30);
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
    EXPECT_EQ(width(), 30) << "English has no picture of its own";
}

TEST_F(PanelsTest, TheDebuggersSwitchOpensEveryQuizContinentOnlyInADevelopmentBuild)
{
    Start();
    GameDebugger::Instance()->SetContinentsAlwaysUnlocked(true);
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Flag"});
    // The expected value is the build's own flag, so the test holds in both kinds of build: with
    // debug mode the switch opens Africa, without it the switch must change nothing.
    EXPECT_EQ(Find<GameContinentClickable>("GameContinentSelectPanel/Africa").Unlocked(),
              GameDebugger::IsDebugModeEnabled());
}

TEST_F(PanelsTest, StartingAgainFromTheMainMenuReloadsTheGameWhichThenPlays)
{
    // Reloading needs the scene by its name.
    LoadScene("GeoGame");
    Start();
    Choose({"MainMenuPanel/Restart"});
    EXPECT_TRUE(IsShown("MainMenuPanel")) << "the menu stays under its question";
    Choose({"QueryPanel/Ok"});
    // Kept short because the intro leaves by itself after a few seconds, and a long wait here
    // would miss it.
    RunFor(100ms);
    EXPECT_TRUE(IsShown("IntroPanel"));
    // The reloaded game plays its intro again, so it has to be waited out a second time before the
    // menu can be used.
    Start();
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Country", "GameContinentSelectPanel/Europe"});
    EXPECT_TRUE(GameController::GameInProgress());
    EXPECT_TRUE(WaitForShown("CounterPanel"));
}

TEST_F(PanelsTest, ALockedContinentSaysWhatOpensItForFiveSecondsFromTheLastClick)
{
    Start();
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Flag", "GameContinentSelectPanel/Africa"});
    EXPECT_TRUE(IsShown("MessagePanel"));
    EXPECT_EQ(TextOf("MessagePanel/Message"),
              "Get 60% right answers in North America, in South America to open Africa!");
    Screenshot("locked");
    EXPECT_EQ(GameController::GameInProgress(), false);

    // The second click comes about 3 s after the first. The check after it falls 4.5 s later, 7.5
    // s after the first click, so the message is still up only if the second click restarted its
    // five seconds. At 6 s after the second click it must be gone.
    RunFor(2.5s);
    Choose({"GameContinentSelectPanel/Africa"});
    RunFor(4s);
    EXPECT_TRUE(IsShown("MessagePanel"));
    RunFor(1.5s);
    EXPECT_FALSE(IsShown("MessagePanel"));
}

TEST_F(PanelsTest, AnOpenContinentStartsItsRoundWithItsOwnSettings)
{
    Start();
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Country", "GameContinentSelectPanel/Europe"});
    ASSERT_TRUE(GameController::GameInProgress());
    EXPECT_EQ(GameController::Settings().GameMode, GameMode::Country);
    EXPECT_EQ(GameController::Settings().Continent, ContinentType::Europe);
    EXPECT_EQ(GameController::Settings().CountryLimit, 10);
    EXPECT_FALSE(IsShown("GameContinentSelectPanel"));
}

TEST_F(PanelsTest, TheSearchDimsWhatDoesNotMatchAndItsResultOpensTheCard)
{
    // A failed assert inside Explore returns from Explore alone; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(Explore());
    // The typed text is the start of a capital, in lower case, so the match must ignore case and
    // look beyond country names. A result found this way reads as the capital with its country in
    // brackets.
    TypeInto("SearchPanel/Search", "kyi");
    RunFor(500ms);
    EXPECT_TRUE(Shows("Kyiv (Ukraine)"));
    EXPECT_TRUE(CountryOf("UA").IsActive);
    EXPECT_FALSE(CountryOf("PL").IsActive);
    Screenshot("search");

    Click(FindText("Kyiv (Ukraine)"));
    // The card opens only after the globe has flown to the country, hence the longer wait.
    RunFor(1.5s);
    EXPECT_FALSE(IsShown("SearchListPanel"));
    EXPECT_FALSE(IsShown("SearchPanel"));
    ASSERT_TRUE(IsShown("CountryInfoPanel"));
    EXPECT_TRUE(Shows("Ukraine"));
    EXPECT_TRUE(CountryOf("PL").IsActive) << "choosing a result clears the search";
    Screenshot("card");

    Choose({"CountryInfoPanel/Close"});
    EXPECT_FALSE(IsShown("CountryInfoPanel"));
    EXPECT_TRUE(IsShown("SearchPanel"));
}

/// Return in the field searches; Down goes into the list, where the arrows move and Return picks.
TEST_F(PanelsTest, TheSearchIsUsedFromTheKeyboardAndSaysWhenNothingMatches)
{
    ASSERT_NO_FATAL_FAILURE(Explore());
    TypeInto("SearchPanel/Search", "zzq");
    RunFor(500ms);
    EXPECT_TRUE(IsShown("SearchListPanel/NoMatch"));
    EXPECT_TRUE(Shows("Nothing found"));
    Screenshot("search_nothing");

    // The new text has to replace the old one; added to "zzq" it would still find nothing.
    TypeInto("SearchPanel/Search", "ber");
    PressKey(Qt::Key_Return);
    RunFor(500ms);
    EXPECT_FALSE(IsShown("SearchListPanel/NoMatch"));
    ASSERT_TRUE(Shows("Bern (Switzerland)"));
    EXPECT_EQ(Selected(), nullptr) << "Return in the field only searches";
    // From the field the focus goes to result 0, then 1, back to 0 and again to 1, so the second
    // button must hold it afterwards. The path covers entering the list and moving both ways
    // within it.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Down);
    const auto& buttons = SearchListPanel::Instance()->SearchResultClickables;
    ASSERT_TRUE(buttons[1]->Object().hasActiveFocus());
    // Remembered before Return, because picking a result clears the search and the button may then
    // no longer stand for this country.
    const CountryClickable* second = buttons[1]->ResultClickable;
    PressKey(Qt::Key_Return);
    RunFor(1.5s);
    EXPECT_EQ(Selected(), second);
    EXPECT_TRUE(IsShown("CountryInfoPanel"));
}

/// The card opens with its facts shown; the button under them says what it will do.
TEST_F(PanelsTest, TheCardsFactsButtonSaysWhetherItShowsMoreOrFewer)
{
    ASSERT_NO_FATAL_FAILURE(Explore());
    GameController::CountryClicked(CountryOf("UA"));
    RunFor(1.5s);
    ASSERT_TRUE(IsShown("CountryInfoPanel"));
    EXPECT_TRUE(Shows("Fewer facts"));
    // The label names the next action, not the present state: with the facts shown it offers
    // fewer, and with them folded away it offers more. The second click brings back the first
    // state.
    Choose({"CountryInfoPanel/MoreFacts"});
    EXPECT_TRUE(Shows("More facts"));
    EXPECT_FALSE(Shows("Fewer facts"));
    Choose({"CountryInfoPanel/MoreFacts"});
    EXPECT_TRUE(Shows("Fewer facts"));
}

TEST_F(PanelsTest, ASearchListsEightAndMarksTheRestAndTheRandomButtonWaitsForTheFlight)
{
    ASSERT_NO_FATAL_FAILURE(Explore());
    TypeInto("SearchPanel/Search", "an");
    RunFor(500ms);
    const auto& buttons = SearchListPanel::Instance()->SearchResultClickables;
    // Counts the buttons that are switched on and not the size of the collection, so a button that
    // is kept but unused does not spoil the number.
    EXPECT_EQ(std::ranges::count_if(buttons, [](const auto& button) { return button->Object().IsActive(); }), 8);
    EXPECT_TRUE(Shows("And more"));
    Screenshot("search_many");
    // This line only marks that there are further matches. It looks like a result, so a click on
    // it has to leave the selection empty.
    Click(FindText("And more"));
    RunFor(500ms);
    EXPECT_EQ(Selected(), nullptr);
    Choose({"SearchPanel/Clear"});
    EXPECT_FALSE(IsShown("SearchListPanel"));
    EXPECT_TRUE(CountryOf("PL").IsActive);

    // Click is used without a wait, so the choice must be made at once, while the flight is still
    // ahead. The second click, 100 ms later, falls into that flight and must be ignored.
    Click("RandomButtonPanel/Random");
    const CountryClickable* first = Selected();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Country->IsColony());
    RunFor(100ms);
    Click("RandomButtonPanel/Random");
    EXPECT_EQ(Selected(), first) << "the globe is still flying";
    RunFor(3s);
    EXPECT_TRUE(IsShown("CountryInfoPanel"));
}

TEST_F(PanelsTest, ClosingTheCardInTrainingBringsBackNoSearchBar)
{
    Start();
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Training", "ContinentSelectPanel/Europe"});
    ASSERT_EQ(GameController::Settings().GameMode, GameMode::Training);
    // In training a chosen country first gets a small panel of its own, whose Info button leads to
    // the full card.
    GameController::CountryClicked(CountryOf("FR"));
    RunFor(1.5s);
    Choose({"TrainingSelectedCountryInfoPanel/Info"});
    ASSERT_TRUE(IsShown("CountryInfoPanel"));
    Choose({"CountryInfoPanel/Close"});
    // The same card closes back to the search bar in exploration, so closing it has to take the
    // current mode into account.
    EXPECT_FALSE(IsShown("SearchPanel"));
}

TEST_F(PanelsTest, TheHiddenScreensAreBuiltWhenFirstAskedForAndThenKeepWhatThePupilLeft)
{
    Start();
    const auto built = [](std::string_view screen) {
        const Deferred* standIn = Deferred::Naming(screen);
        return standIn && standIn->IsBuilt();
    };
    for (std::string_view screen :
         {GameScreen::ModeSelect, GameScreen::ContinentSelect, GameScreen::QuizContinentSelect,
          GameScreen::SelectionBars, GameScreen::Round, GameScreen::CountryCard, GameScreen::Search,
          GameScreen::Tutorial, GameScreen::Options, GameScreen::PauseMenu, GameScreen::Query, GameScreen::ResetGame}) {
        EXPECT_NE(Deferred::Naming(screen), nullptr) << screen;
        EXPECT_FALSE(built(screen)) << screen << " at the main menu";
    }

    // The way into exploration builds what it shows, whole and answering, and nothing else.
    Choose({"MainMenuPanel/Play"});
    EXPECT_TRUE(IsShown("GameModeSelectPanel/Exploration"));
    EXPECT_TRUE(IsShown("BackToMenuButtonPanel/Back"));
    Choose({"GameModeSelectPanel/Exploration"});
    ASSERT_TRUE(WaitForShown("SearchPanel"));
    EXPECT_TRUE(IsShown("RandomButtonPanel/Random"));
    EXPECT_TRUE(IsShown("EndGameButtonPanel/Exit"));
    // Exploration goes from the modes straight to the globe, so neither screen for choosing a
    // continent may be built on the way.
    EXPECT_FALSE(built(GameScreen::ContinentSelect));
    EXPECT_FALSE(built(GameScreen::QuizContinentSelect));
    TypeInto("SearchPanel/Search", "Ukr");
    RunFor(500ms);
    Click(FindText("Ukraine"));
    RunFor(1.5s);
    ASSERT_TRUE(IsShown("CountryInfoPanel"));
    EXPECT_EQ(TextOf("CountryInfoPanel/Name"), "Ukraine");
    Screenshot("card_built_late");

    // Shown again, the card is the one the pupil left: its facts stay folded away.
    Choose({"CountryInfoPanel/MoreFacts", "CountryInfoPanel/Close"});
    GameController::CountryClicked(CountryOf("PL"));
    RunFor(1.5s);
    ASSERT_TRUE(IsShown("CountryInfoPanel"));
    EXPECT_EQ(TextOf("CountryInfoPanel/Name"), "Poland");
    EXPECT_TRUE(Shows("More facts"));
    EXPECT_FALSE(Shows("Fewer facts"));
}

TEST_F(PanelsTest, ADialogBuiltAfterTheStartStillKeepsThePauseMenuShutAndTheOptionsLeadBackToIt)
{
    Start();
    // With the tutorial marked as done its Ok button works at once; otherwise the click on it
    // below would come before its bar has filled and leave the dialog open.
    GameSaveManager::Save().TutorialDone = true;
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Exploration"});
    ASSERT_TRUE(WaitForShown("EscapeMenuButtonPanel/Pause"));
    Choose({"TutorialButtonPanel/Help"});
    ASSERT_TRUE(IsShown("TutorialPanel"));
    // As a press of the pause button that the dialog does not cover would.
    EscapeMenuButtonPanel::Instance()->OnClickableWasClicked(Find<GenericClickable>("EscapeMenuButtonPanel/Pause"));
    RunFor(500ms);
    EXPECT_FALSE(IsShown("EscapeMenuPanel"));
    EXPECT_FALSE(Deferred::Naming(GameScreen::PauseMenu)->IsBuilt()) << "for a press that opens nothing";

    // Once the dialog is closed, the same button does open the pause menu, which shows that the
    // earlier press was held back by the dialog alone.
    Choose({"TutorialPanel/Ok", "EscapeMenuButtonPanel/Pause"});
    EXPECT_TRUE(IsShown("EscapeMenuPanel"));

    // The options, built as the pause menu first opens them, lead back to it.
    Choose({"EscapeMenuPanel/Options"});
    ASSERT_TRUE(IsShown("OptionsPanel/Language"));
    EXPECT_FALSE(IsShown("EscapeMenuPanel"));
    // And they too keep the pause menu shut while they are open.
    EscapeMenuButtonPanel::Instance()->OnClickableWasClicked(Find<GenericClickable>("EscapeMenuButtonPanel/Pause"));
    RunFor(500ms);
    EXPECT_FALSE(IsShown("EscapeMenuPanel"));
    Choose({"OptionsPanel/Cancel"});
    EXPECT_TRUE(IsShown("EscapeMenuPanel"));
}

TEST_F(PanelsTest, TheFirstTutorialWaitsForItsBarBeforeOkAndLaterOnesDoNot)
{
    Start();
    Choose({"TutorialButtonPanel/Help"});
    ASSERT_TRUE(IsShown("TutorialPanel"));
    // Needs a save in which the tutorial is not yet done. The click on Ok comes 0.5 s after
    // opening and must do nothing; the next comes at about 3.5 s, when the bar has run out, and
    // closes the panel.
    EXPECT_FALSE(TutorialPanel::Instance()->IsOkButtonEnabled());
    Screenshot("tutorial");
    Choose({"TutorialPanel/Ok"});
    EXPECT_TRUE(IsShown("TutorialPanel"));

    RunFor(2.5s);
    Choose({"TutorialPanel/Ok"});
    EXPECT_FALSE(IsShown("TutorialPanel"));
    // Closing with Ok is what records the tutorial as done, and this flag lets the next opening
    // start with the button enabled.
    EXPECT_TRUE(GameSaveManager::Save().TutorialDone);

    Choose({"TutorialButtonPanel/Help"});
    EXPECT_TRUE(TutorialPanel::Instance()->IsOkButtonEnabled());
    Choose({"TutorialPanel/Ok"});
    EXPECT_FALSE(IsShown("TutorialPanel"));
}

TEST_F(PanelsTest, TheOptionsOpenTheResetQuestion)
{
    Start();
    Choose({"MainMenuPanel/Options"});
    ASSERT_TRUE(IsShown("OptionsPanel"));
    Screenshot("options");
    Choose({"OptionsPanel/Reset"});
    EXPECT_TRUE(IsShown("ResetGamePanel"));
    EXPECT_FALSE(IsShown("OptionsPanel"));
    Screenshot("reset");
    // The question names the button as the button reads.
    for (const auto language : {SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru}) {
        // The panel stays open while the language changes, so both the question and its button
        // have to follow on the live scene. The button's text is read afresh each time and must
        // occur within the question.
        GameOptions::CurrentOptionsData().SetLanguage(language);
        Step();
        const std::string ok = Find<QQuickItem>("ResetGamePanel/Ok").property("text").toString().toStdString();
        EXPECT_THAT(ResetGamePanel::Instance()->TextLabel->Text(), HasSubstr(ok)) << EnumName(language);
    }
}

TEST_F(PanelsTest, ThePauseMenusWayToTheMainMenuEndsTheRoundAndLeavesOnlyTheMenu)
{
    Start();
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Training", "ContinentSelectPanel/Asia"});
    ASSERT_TRUE(GameController::GameInProgress());
    Choose({"EscapeMenuButtonPanel/Pause"});
    EXPECT_TRUE(IsShown("EscapeMenuPanel"));
    Screenshot("pause");
    Choose({"EscapeMenuPanel/MainMenu", "QueryPanel/Ok"});
    EXPECT_FALSE(GameController::GameInProgress());
    // The round is left from within the pause, so normal speed has to be restored on this way out
    // too; another scale would carry over into the menu.
    EXPECT_EQ(MainLoop::Instance().TimeScale(), 1);
    EXPECT_TRUE(WaitForShown("MainMenuPanel")) << "after the flight back";
    for (const char* panel :
         {"GameModeSelectPanel", "ContinentSelectPanel", "EndGameButtonPanel", "EscapeMenuButtonPanel"})
        EXPECT_FALSE(IsShown(panel)) << panel;
}

TEST_F(PanelsTest, OnlyTheWordInAnyCaseDeletesTheProgress)
{
    Start();
    // The trailing space in the first entry must make it fail, so the input is compared without
    // trimming, while the other two show that case does not count.
    for (const auto& [typed, deletes] : {std::pair{"ygrhlh ", false}, {"Ygrhlh", true}, {"YGRHLH", true}}) {
        // Put back on each pass, since a pass that deletes leaves 0 behind and the next could not
        // show a difference.
        SetProgress(GameMode::Flag, ContinentType::Asia, 70);
        // AskFor builds the panel if nothing has asked for it yet; from then on Instance finds it,
        // as the next check does.
        AskFor<ResetGamePanel>(GameScreen::ResetGame)->ShowResetGamePanel();
        RunFor(500ms);
        EXPECT_THAT(ResetGamePanel::Instance()->TextLabel->Text(), HasSubstr("ygrhlh"));
        TypeInto("ResetGamePanel/Word", typed);
        Choose({"ResetGamePanel/Ok"});
        EXPECT_EQ(GetProgress(GameMode::Flag, ContinentType::Asia), deletes ? 0 : 70) << typed;
        EXPECT_EQ(IsShown("ResetGamePanel"), !deletes) << typed;
        // A refused word leaves the panel open, so it is closed here before the next pass opens it
        // again.
        if (!deletes)
            Choose({"ResetGamePanel/Cancel"});
    }
}

TEST_F(PanelsTest, AQuizCountsDownKeepsTheScoreAndFillsTheStarToEightyPercent)
{
    Start();
    const auto [view, limit] = ContinentView::Of(ContinentType::Europe);
    GameController::SetSettings(GameSettings{GameMode::Country, ContinentType::Europe, 10, 15, view, limit});
    int stars = 0;
    // Replaces the player with a counter: a request for the star's sound adds 1, any other adds 0,
    // and the null result means no sound object is handed back.
    GameSounds::Player() = [&](const std::string& key) -> std::shared_ptr<IGameSound> {
        stars += key == GameSounds::StarUnlockKey;
        return nullptr;
    };
    auto& counter = *AskFor<CounterPanel>(GameScreen::Round);
    std::vector<std::string> shown;
    counter.StartCountdown(0.1F, 3, 0.7F);
    while (counter.IsCounting()) {
        // Sampling every 50 ms is finer than both the 0.1 and the 0.7 given to the countdown, so
        // no state slips by. Only changes are recorded, and the leading empty text is what shows
        // before the first number.
        RunFor(50ms);
        if (const std::string number = TextOf("CounterPanel/Number"); shown.empty() || shown.back() != number)
            shown.push_back(number);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "3", "2", "1", "0"}));
    EXPECT_FALSE(IsShown("CounterPanel"));

    auto& score = *GameScorePanel::Instance();
    score.ShowPanel();
    score.UpdateCountry(*CountryOf("FR").Country);
    // Two right and one wrong make three answered, and the 10 in "3/10" is the country limit from
    // the settings above.
    score.UpdateScoreLabelText(2, 1);
    score.StartTimer(15);
    RunFor(500ms);
    EXPECT_EQ(TextOf("GameScorePanel/Question"), "France");
    EXPECT_EQ(TextOf("GameScorePanel/Correct"), "2");
    EXPECT_EQ(TextOf("GameScorePanel/Answered"), "3/10");
    Screenshot("quiz_header");
    score.ShowIncorrectAnimation();
    RunFor(300ms);
    EXPECT_TRUE(Shows("Paris"));

    // Only a clock that was counting comes back after a pause.
    score.PauseTimer();
    score.ResumeTimer();
    EXPECT_TRUE(score.IsCounting());
    // The pause menu over a round that the exit question had already paused.
    score.PauseTimer();
    score.PauseTimer();
    // Pauses do not nest: one resume undoes both. The second pause finds the clock already
    // standing and must not record that as its state before the pause, or the resume would leave
    // it stopped.
    score.ResumeTimer();
    EXPECT_TRUE(score.IsCounting());
    score.StopTimer();
    // Here the clock was stopped before the pause, so the resume has nothing to bring back.
    score.PauseTimer();
    score.ResumeTimer();
    EXPECT_FALSE(score.IsCounting());

    // The fill is the progress over 80, capped at 1: 75 gives 0.9375, 59 gives 0.7375 and 100
    // gives 1. Completion starts at 60, so 75 is complete without a star. The sounds add up over
    // the passes, so 100, the one that earns the star, has to come last.
    for (const auto& [progress, fill, complete, starsHeard] :
         {std::tuple{75, 0.9375F, true, 0}, {59, 59 / 80.0F, false, 0}, {100, 1.0F, true, 1}}) {
        // Integer division gives the number of right answers out of 10: 7, 5 and 10.
        EndGamePanel::Instance()->ShowPanel(10, progress / 10, progress);
        // The star fills over time, so its amount is read only after the animation has had time to
        // end.
        RunFor(1.5s);
        EXPECT_FLOAT_EQ(EndGamePanel::Instance()->StarFillAmount(), fill) << progress;
        EXPECT_EQ(IsShown("EndGamePanel/Complete"), complete) << progress;
        EXPECT_EQ(stars, starsHeard) << progress;
        EXPECT_FALSE(IsShown("GameScorePanel"));
        if (progress == 75)
            Screenshot("result");
        Choose({"EndGamePanel/Done"});
    }
    EXPECT_FALSE(IsShown("EndGamePanel"));
}

TEST_F(PanelsTest, TheMenusFitInPortrait)
{
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::ru);
    Resize(720, 1280);
    Start();
    const auto expectWhole = [this](const char* panel) {
        // Checked first because the search for faults skips hidden items, so a panel that is not
        // shown would give an empty list and seem to fit.
        EXPECT_TRUE(IsShown(panel)) << panel;
        EXPECT_THAT(CutOrOffScreen(panel), testing::IsEmpty()) << panel;
    };
    expectWhole("MainMenuPanel");
    Screenshot("portrait_main_menu");
    Choose({"MainMenuPanel/Play"});
    expectWhole("GameModeSelectPanel");
    Screenshot("portrait_modes");
    Choose({"GameModeSelectPanel/Country"});
    expectWhole("GameContinentSelectPanel");
    Screenshot("portrait_quiz_continents");
    // The quiz's continents are left again for exploration, where a chosen country opens the card
    // that is measured last.
    Choose({"BackToGameModeSelectButtonPanel/Back", "GameModeSelectPanel/Exploration"});
    GameController::CountryClicked(CountryOf("BR"));
    RunFor(1.5s);
    expectWhole("CountryInfoPanel");
    Screenshot("portrait_card");
}

} // namespace
} // namespace orbisk::test
