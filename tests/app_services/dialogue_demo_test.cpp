/*
 * Plays through the dialogue demo scene as a pupil would, by clicks and key presses on named
 * objects. The fixture opens the services, chooses English and loads the scene; the tests then
 * step through conversations and compare the labels, the reply wheel and the quest log with the
 * dialogue variables behind them. A first test needs no scene and checks the condition and
 * assignment language alone. Time has to run between a click and a check wherever the scene needs
 * frames to catch up.
 */
#include "app_services/app_services.h"
#include "app_services/dialogue/runner/dialogue_manager.h"
#include "app_services/dialogue/runner/dialogue_variables.h"
#include "app_services/dialogue/ui/auto_vocalizer.h"
#include "app_services/dialogue/ui/quest_ui.h"
#include "app_services/dialogue/wheel/wheel_repositioner.h"
#include "app_services/options/game_options.h"
#include "scene/audio/audio_source.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;

TEST(DialogueConditions, ReadComparisonsAndLogic)
{
    DialogueVariables variables;
    variables.SetInt("Clicks", 5);
    variables.SetText("Name", "Sonya");
    EXPECT_TRUE(EvaluateCondition("", variables));
    EXPECT_TRUE(EvaluateCondition("Clicks >= 5 and Name == \"Sonya\"", variables));
    // With Clicks at 5 the negated part is false, and Missing has no value to equal 1, so both
    // sides of the or fail.
    EXPECT_FALSE(EvaluateCondition("not (Clicks > 4) or Missing == 1", variables));
    EXPECT_TRUE(EvaluateCondition("Missing != 1", variables)) << "a variable without a value equals nothing";
    // A comparison without its right side throws and does not count as false.
    EXPECT_THROW(EvaluateCondition("Clicks >", variables), std::invalid_argument);
    // The statements run from left to right: 5 + 2 = 7, and 1 - 3 = -2, which is not held at zero.
    RunAssignments("Clicks += 2; Acorns = 1; Acorns -= 3", variables);
    EXPECT_EQ(variables.GetInt("Clicks"), 7);
    EXPECT_EQ(variables.GetInt("Acorns"), -2);
}

class DialogueDemoTest : public SceneTest {
protected:
    DialogueDemoTest()
    {
        OpenAppServices();
        // Set before the scene loads, so that its texts and voices start in English whatever the
        // options held.
        GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
        LoadScene("DialogueDemoScene");
        RunFor(300ms);
    }

    DialogueManager& manager() { return *DialogueManager::Instance(); }
    std::string NpcText() { return Find<Label>("NpcText").Text(); }
};

TEST_F(DialogueDemoTest, VoicedLineThenFiveRepliesOnTheWheel)
{
    Click("TalkOwl");
    RunFor(100ms);
    EXPECT_EQ(NpcText(), "Hi! I'm Sonya the owl. Will you help me find three acorns?");
    auto* voice = Find<SceneObject>("DialogueManager").FindComponent<AudioSource>();
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->IsPlaying()) << "the line is voiced with the English recording";
    Screenshot("dialogue_line_landscape");
    Click("NextLine");
    RunFor(300ms);
    // Asserted because the lines below read through the state, and the wheel is filled from its
    // replies.
    ASSERT_TRUE(manager().CurrentState() && manager().CurrentState()->HasPCResponses());
    EXPECT_EQ(manager().CurrentState()->pcResponses.size(), 5U);
    EXPECT_THAT(WheelRepositioner::Instance()->FinalPositions(), ElementsAre("bl", "tl", "tc", "tr", "br"));
    // Replies are numbered from 0, so this is the last of the five.
    EXPECT_TRUE(IsShown("Reply 4"));
    EXPECT_EQ(Find<Sprite>("DialogueMode").SpriteName(), "dlg_icon_dialog");
    Screenshot("dialogue_wheel_landscape");
    // The second reply. Its text goes to the player's label and leaves the owl's line in place
    // until the next one.
    Click("Reply 1");
    EXPECT_EQ(Find<Label>("PlayerText").Text(), "Where should I look?");
    EXPECT_EQ(NpcText(), "Hi! I'm Sonya the owl. Will you help me find three acorns?") << "both sides stay";
    Click("NextLine");
    RunFor(100ms);
    EXPECT_EQ(NpcText(), "They fell in the forest, under the old oak.");
}

TEST_F(DialogueDemoTest, QuestCounterFollowsAVariable)
{
    Click("TalkOwl");
    Click("NextLine");
    RunFor(200ms);
    Click("Reply 0");
    RunFor(4s);
    Click("FoundAcorn");
    Click("OpenQuestLog");
    Click("Quest Acorns");
    RunFor(100ms);
    // Looks the label up at each call, so it reads the text as it is now and not as it was on
    // opening.
    const auto counter = [&] { return Find<QuestDescriptionIconManager>("Counter 1").TextLabel->Text(); };
    EXPECT_EQ(counter(), "1 / 3");
    EXPECT_TRUE(Find<QuestLogWindow>("QuestLog").IsOpen());
    const auto& passer = Find<QuestInfoPasser>("Quest Acorns");
    EXPECT_EQ(passer.PortraitIcon->SpriteName(), "portrait_owl");
    EXPECT_FALSE(passer.IsEnabled()) << "the portrait is looked up once";
    EXPECT_TRUE(Log().Contains("Alpha5"));
    // Changes the variable directly while the log is open; the counter has to follow without a
    // click.
    manager().Variables().SetInt("Acorns", 2);
    RunFor(100ms);
    EXPECT_EQ(counter(), "2 / 3");
    Screenshot("dialogue_quests_landscape");
    Rotate();
    RunFor(300ms);
    Screenshot("dialogue_quests_portrait");
}

TEST_F(DialogueDemoTest, ClickingGameCountsSpace)
{
    Click("TalkSquirrel");
    Click("NextLine");
    RunFor(200ms);
    Click("Reply 0");
    // The presses come before the line that asks for them, so the count already stands at 5 when
    // the conversation moves on.
    for (int i = 0; i < 5; ++i)
        PressKey(Qt::Key_Space);
    EXPECT_EQ(manager().Variables().GetInt("Clicks"), 5);
    Click("NextLine");
    RunFor(200ms);
    EXPECT_EQ(NpcText(), "Press Space and watch the counter in the quest log!");
    Click("NextLine");
    RunFor(200ms);
    EXPECT_EQ(NpcText(), "Wow, that was quick! You're a real champion!");
}

TEST_F(DialogueDemoTest, FitsPortraitInUkrainian)
{
    // Changed after the scene has loaded in English, so the conversation must follow the option as
    // it stands when it starts.
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::uk);
    Rotate();
    RunFor(300ms);
    Click("TalkOwl");
    Click("NextLine");
    RunFor(300ms);
    Screenshot("dialogue_wheel_portrait");
    EXPECT_TRUE(IsShown("Reply 0"));
    // The replies are on show by now, and the owl's line must remain beside them.
    EXPECT_EQ(NpcText(), "Привіт! Я сова Соня. Допоможеш мені знайти три жолуді?");
}

} // namespace
} // namespace orbisk::test
