/*
 * Tests the parts of the dialogue interface one at a time: the counter's text template, scrolling
 * in the quest window, voices, click counting, reply buttons and the wheel that places them.
 * DialoguePartsTest loads the demo scene in Russian and calls methods on the components found in
 * it, often without a running conversation. The tests on SceneTest build a small scene from text
 * instead. Many checks concern what survives a second call or a refused one, so the order of calls
 * within a test matters.
 */
#include "app_services/app_services.h"
#include "app_services/dialogue/runner/dialogue_manager.h"
#include "app_services/dialogue/ui/auto_vocalizer.h"
#include "app_services/dialogue/ui/dialogue_helpers.h"
#include "app_services/dialogue/ui/quest_ui.h"
#include "app_services/dialogue/wheel/reply_buttons.h"
#include "app_services/dialogue/wheel/wheel_repositioner.h"
#include "app_services/options/game_options.h"
#include "scene/tweens/tweens.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A template and the parts it splits into. A literal part carries a leading apostrophe and a
// variable's name does not, so "{a}{b}" gives a and b, while "No braces" gives one literal.
struct TemplateCase {
    const char* text;
    std::vector<std::string> parts;
};

class CounterTemplateTest : public SceneTest, public testing::WithParamInterface<TemplateCase> {};

TEST_P(CounterTemplateTest, SplitsLiteralsAndVariables)
{
    auto& counter = Load("QuestDescriptionIconManager {}").FindOrAddComponent<QuestDescriptionIconManager>();
    counter.SplitStringToVariables(std::string(GetParam().text));
    EXPECT_THAT(counter.ConcatenateVariables, ElementsAreArray(GetParam().parts));
}

// The edge cases: neighbouring variables have no empty literal between them, empty braces give a
// variable with an empty name, and an opening brace that is not closed stays part of the literal.
INSTANTIATE_TEST_SUITE_P(Counters, CounterTemplateTest,
                         testing::Values(TemplateCase{"Found {apples} of {total}",
                                                      {"'Found ", "apples", "' of ", "total"}},
                                         TemplateCase{"No braces", {"'No braces"}}, TemplateCase{"{a}{b}", {"a", "b"}},
                                         TemplateCase{"{}", {""}}, TemplateCase{"open { only", {"'open { only"}}));

TEST_F(SceneTest, TheQuestDetailsScrollBackToTheirStart)
{
    Load(R"(
        ScrollView { id: list; objectName: "List"; width: 300; height: 100
            Table { width: parent.width; Repeater { model: 30; Label { text: "Quest " + index } } } }
        ScrollView { id: details; objectName: "Details"; width: 300; height: 100
            Table { width: parent.width; Repeater { model: 30; Label { text: "Line " + index } } } }
        SceneObject { objectName: "Area"; active: false
            QuestUiBoss { resetOnOpenScrolls: [list]; resetOnSendScrolls: [details] } })");
    RunFor(100ms);
    auto& list = Find<ScrollView>("List");
    auto& details = Find<ScrollView>("Details");
    // Makes sure that an offset of 100 can be reached in a view 100 high; otherwise the checks for
    // 0 could pass without a reset.
    ASSERT_GT(list.ContentLength(), 300);
    list.SetOffset(100);
    details.SetOffset(100);

    // The area starts inactive, so this is its opening, which resets the views named in
    // resetOnOpenScrolls.
    Find<SceneObject>("Area").SetActive(true);
    EXPECT_EQ(list.Offset(), 0) << "opening the area";
    details.SetOffset(100);
    // The opening has just put the list at 0, so it is moved again to show that sending a quest
    // leaves it alone.
    list.SetOffset(100);
    // Even a null quest scrolls the details back.
    Find<QuestUiBoss>("Area").SendQuestInfo(nullptr);
    EXPECT_EQ(details.Offset(), 0) << "sending a quest";
    EXPECT_EQ(list.Offset(), 100) << "the list stays where the pupil left it";
}

class DialoguePartsTest : public SceneTest {
protected:
    DialoguePartsTest()
    {
        OpenAppServices();
        // The language is set before the scene loads, so its components start in Russian.
        GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::ru);
        LoadScene("DialogueDemoScene");
    }

    DialogueManager& manager() { return *DialogueManager::Instance(); }
};

TEST_F(DialoguePartsTest, ABraceBeforeItsOpeningIsRefused)
{
    auto& counter = Find<QuestDescriptionIconManager>("Counter 1");
    EXPECT_THROW(counter.SplitStringToVariables(std::string("a} {b")), std::invalid_argument);
    // The text is kept whole as one literal although the call threw.
    EXPECT_THAT(counter.ConcatenateVariables, ElementsAre("'a} {b"));
}

TEST_F(DialoguePartsTest, ARussianLineWithoutItsVoiceTakesTheEnglishOne)
{
    auto& vocalizer = Find<AutoVocalizer>("DialogueManager");
    // The title's ending names the language. This lookup does not turn to English by itself: the
    // Russian title gives null, and the English one has to be asked for.
    EXPECT_EQ(vocalizer.GetAudioClipByEntryTitle("Greeting_ru"), nullptr);
    EXPECT_NE(vocalizer.GetAudioClipByEntryTitle("Greeting_en"), nullptr);
    EXPECT_EQ(vocalizer.GetAudioClipByEntryTitle("Greeting_ru"), nullptr);
    // The Russian title was asked for twice, before and after a hit, and must have logged one
    // error; the miss is remembered.
    EXPECT_EQ(std::ranges::count_if(Log().Lines(LogSeverity::Error),
                                    [](const std::string& line) { return line.find("Missing file") != line.npos; }),
              1)
        << "a missing file is looked for once";
    EXPECT_EQ(vocalizer.GetAudioClipByEntryTitle("G"), nullptr) << "too short for a title and a language";
}

TEST_F(DialoguePartsTest, AVoicelessLineSendsNoVoiceAndLinesTooCloseAreDropped)
{
    auto& vocalizer = Find<AutoVocalizer>("DialogueManager");
    const Conversation& owl = *manager().MasterDatabase()->FindConversation("Test The One Step Quest");
    vocalizer.OnConversationLine({owl.FindEntry("Yes"), "Player", true, ""});
    // The player's line has no voice, so there is no completion to wait for.
    EXPECT_FALSE(vocalizer.IsCompletionPrimed());
    vocalizer.OnConversationLine({owl.FindEntry("Forest"), "Owl", false, ""});
    EXPECT_TRUE(vocalizer.IsCompletionPrimed());
    Step();
    // Ends the conversation while a completion is primed. The check below then shows both that the
    // end cleared it and that the next line did not prime it again.
    vocalizer.OnConversationEnd();
    vocalizer.OnConversationLine({owl.FindEntry("Intro"), "Owl", false, ""});
    EXPECT_FALSE(vocalizer.IsCompletionPrimed()) << "10 ms after the last line";
}

TEST_F(DialoguePartsTest, ClickCountStaysWithinItsLimits)
{
    Load(R"(ClickCount { variable: "Taps"; min: 0; max: 3 })");
    for (int i = 0; i < 5; ++i)
        PressKey(Qt::Key_Space);
    // Five presses against a maximum of 3: the count stops there and does not wrap round to the
    // minimum.
    EXPECT_EQ(manager().Variables().GetInt("Taps"), 3);
    EXPECT_TRUE(Log().Contains("Space Tapped: 3 Times!"));
}

TEST_F(DialoguePartsTest, ReplyIconsAndColours)
{
    // An empty name gives the default icon. Otherwise the missing part of the prefix is added, so
    // "icon_star" and "star" meet in one sprite, and a complete name is left as it is.
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName(""), "dlg_icon_chat");
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName("icon_star"), "dlg_icon_star");
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName("star"), "dlg_icon_star");
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName("dlg_icon_dialog"), "dlg_icon_dialog");
    EXPECT_EQ(ButtonManagerWithIcon::ColourSet(PresetColours::Red).normalTree[3], QColor(211, 46, 44));
}

TEST_F(SceneTest, HidingAReplyEndsTheFadeOnItsLookAndGivesTheLookItsRestingTint)
{
    Load(R"(
        ButtonBase { objectName: "Reply"; target: look
            Sprite { id: look; objectName: "Look"; ColorTween { style: ColorTween.Loop; from: "red"; to: "blue"
                                                                duration: 0.5; enabled: true } }
            ButtonManagerWithIcon { id: manager; normalTree: tree }
            SceneObject { ButtonSubtree { id: tree } } })");
    // Lets the looping tween colour the sprite first, so that there is a running fade to end.
    RunFor(100ms);
    auto& look = Find<Sprite>("Look");
    Find<ButtonManagerWithIcon>("Reply").HideMyTreesByAlpha();
    RunFor(200ms);
    // The tween must be gone and not merely finished: a loop would go on writing its own colours
    // over the resting tint.
    EXPECT_EQ(look.FindComponent<ColorTween>(), nullptr);
    EXPECT_EQ(look.Color(), Find<Button>("Reply").StateColor(Button::State::Normal));
    EXPECT_EQ(look.Color().alpha(), 0) << "the runner's button stays transparent";
}

TEST_F(DialoguePartsTest, MovingToASampleLeavesOneHiddenCopyToGoBackTo)
{
    auto& reply = Find<ButtonManagerWithIcon>("Reply 2");
    // The first child of the wheel serves as the sample position.
    const auto& sample = *Find<SceneObject>("Wheel").Children().front()->FindComponent<ButtonManagerWithIcon>();
    const QVector3D home = reply.Object().WorldPosition();
    // If both stood in one place, the moves below would prove nothing.
    ASSERT_NE(home, sample.Object().WorldPosition());

    reply.MoveToSamplePositions(sample);
    // By now the button stands at the sample, so a second copy would record that place as its
    // home. The copy from the first move must stay the one in use.
    reply.MoveToSamplePositions(sample);
    EXPECT_EQ(reply.Object().WorldPosition(), sample.Object().WorldPosition());
    // The copies are children of the wheel and are known by the prefix of their names.
    const auto copies = std::ranges::count_if(Find<SceneObject>("Wheel").Children(), [](const SceneObject* child) {
        return child->Name().starts_with("backup_of_");
    });
    EXPECT_EQ(copies, 1) << "only the first move makes a copy";
    ASSERT_NE(reply.BackupManager(), nullptr);
    // The copy is inactive, so it does not appear as another reply, but it still holds the
    // original position.
    EXPECT_FALSE(reply.BackupManager()->Object().IsActive());
    EXPECT_EQ(reply.BackupManager()->Object().WorldPosition(), home);
    EXPECT_EQ(reply.NormalTree->SavedPositions().size(), 5u) << "the label and four sprites";

    reply.MoveToDefault();
    EXPECT_EQ(reply.Object().WorldPosition(), home);
    // The parts of the subtree have to return along with the button, so the label is compared with
    // the copy's.
    EXPECT_EQ(reply.NormalTree->Label->WorldPosition(), reply.BackupManager()->NormalTree->Label->WorldPosition());
}

TEST_F(DialoguePartsTest, ASubtreeGoesBackToWhereItWasFirstSaved)
{
    auto& reply = Find<ButtonManagerWithIcon>("Reply 1");
    ButtonSubtree& tree = *reply.NormalTree;
    const QVector3D labelHome = tree.Label->WorldPosition();
    // A null target is logged and the call returns without an exception.
    tree.ReconfigureBasedOnVirtualSubtree(nullptr);
    EXPECT_TRUE(Log().Contains("null target tree!"));
    // Moves the label from outside, so that going back has a distance of 40 and 10 to undo.
    tree.Label->SetWorldPosition(labelHome + QVector3D(40, 10, 0));
    tree.ReconfigureToDefault();
    EXPECT_EQ(tree.Label->WorldPosition(), labelHome);
    // The normal state has no other tree to turn to, while hover falls back on the normal one.
    EXPECT_EQ(reply.GetSecondary(Button::State::Normal), nullptr);
    EXPECT_EQ(reply.GetSecondary(Button::State::Hover), reply.NormalTree.get());
}

TEST_F(DialoguePartsTest, ANewMenuOfTheSameSizeIsLaidOutAgain)
{
    // Builds an entry that forces its reply to one place, written as the code with an exclamation
    // mark, such as "tl!".
    const auto forcedTo = [](const char* code) {
        return DialogueEntry{code, {{"OverrideReplyPosition", std::string(code) + "!", FieldType::Text}}};
    };
    // The responses store the addresses of these entries, so both must live as long as the menus
    // made from them.
    const DialogueEntry topLeft = forcedTo("tl"), bottomRight = forcedTo("br");
    const auto menuOf = [](const DialogueEntry& entry) {
        ConversationState state;
        state.pcResponses.push_back({&entry});
        return state;
    };
    WheelRepositioner& wheel = *WheelRepositioner::Instance();
    wheel.SetTargetPositions(menuOf(topLeft));
    EXPECT_EQ(wheel.FinalPositions()[0], "tl");
    // Both menus have one reply, so comparing the number of buttons would miss the change and
    // leave the reply at "tl".
    wheel.SetTargetPositions(menuOf(bottomRight));
    EXPECT_EQ(wheel.FinalPositions()[0], "br") << "the buttons did not change, but the replies did";
}

TEST_F(DialoguePartsTest, ARefusedMenuIsLoggedAndRaisedAndKeepsThePlacesOfTheOneBefore)
{
    const DialogueEntry topLeft{"Left", {{"OverrideReplyPosition", "tl!", FieldType::Text}}};
    const DialogueEntry oddCode{"Odd", {{"OverrideReplyPosition", "Middle", FieldType::Text}}};
    const DialogueEntry plain{"Plain", {}};
    struct Refused {
        const DialogueEntry* entry;
        std::string menuText, error;
    };
    WheelRepositioner& wheel = *WheelRepositioner::Instance();
    // Two ways to be refused: a position code that is not known, reported in lower case, and a
    // position tag in the menu's text, from an entry with no fields.
    for (const Refused& refused : {Refused{&oddCode, "Middle", "Unacceptable OverrideReplyPosition value: middle"},
                                   Refused{&plain, "Go on [Position 2]", "We no longer support [position#]"}}) {
        ConversationState before, menu;
        before.pcResponses.push_back({&topLeft});
        menu.pcResponses.push_back({refused.entry, "", "", refused.menuText, ""});
        // Laid out anew in each round, so the "tl" after the refusal comes from this menu and not
        // from an earlier round.
        wheel.SetTargetPositions(before);
        ASSERT_EQ(wheel.FinalPositions()[0], "tl");

        EXPECT_THAT([&] { wheel.SetTargetPositions(menu); },
                    ThrowsMessage<std::invalid_argument>(testing::StrEq(refused.error)));
        // The message must reach the log as well as the exception.
        EXPECT_THAT(Log().Lines(LogSeverity::Error), testing::Contains(refused.error));
        EXPECT_EQ(wheel.FinalPositions()[0], "tl") << refused.error << ": the menu is not laid out";
        // The same menu given again passes quietly. A menu that threw on each call would flood the
        // log when the wheel is updated repeatedly.
        EXPECT_NO_THROW(wheel.SetTargetPositions(menu)) << "nor tried again while its buttons stay as they are";
    }

    // An order field without a value is milder than a wrong position: it is logged under the
    // entry's title and the field's name, and the menu is still laid out.
    const DialogueEntry valueless{"Ask", {{"ReplyOrder", std::nullopt, FieldType::Number}}};
    ConversationState menu;
    menu.pcResponses.push_back({&valueless});
    wheel.SetTargetPositions(menu);
    EXPECT_THAT(Log().Lines(LogSeverity::Error),
                testing::Contains("AskReplyOrder.value type is not string. This should never be happening!"));
    // A single reply that forces no place goes to "tc", which also shows that the earlier "tl" has
    // been replaced.
    EXPECT_EQ(wheel.FinalPositions()[0], "tc");
}

TEST_F(DialoguePartsTest, EscapeWithoutAnEscapeMenuCarriesOn)
{
    Click("TalkOwl");
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(manager().IsConversationActive()) << "by default Escape does not end the conversation";
    // Takes the exceptions that were logged, to show that the key press raised none on its way
    // through the scene.
    EXPECT_TRUE(Log().TakeExceptions().empty());
}

} // namespace
} // namespace orbisk::test
