#include "app_services/app_services.h"
#include "app_services/dialogue/runner/dialogue_manager.h"
#include "app_services/dialogue/ui/auto_vocalizer.h"
#include "app_services/dialogue/ui/dialogue_helpers.h"
#include "app_services/dialogue/ui/quest_ui.h"
#include "app_services/dialogue/wheel/reply_buttons.h"
#include "app_services/options/game_options.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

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

INSTANTIATE_TEST_SUITE_P(Counters, CounterTemplateTest,
                         testing::Values(TemplateCase{"Found {apples} of {total}",
                                                      {"'Found ", "apples", "' of ", "total"}},
                                         TemplateCase{"No braces", {"'No braces"}}, TemplateCase{"{a}{b}", {"a", "b"}},
                                         TemplateCase{"{}", {""}}, TemplateCase{"open { only", {"'open { only"}}));

class DialoguePartsTest : public SceneTest {
protected:
    DialoguePartsTest()
    {
        OpenAppServices();
        GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::ru);
        LoadScene("DialogueDemoScene");
    }

    DialogueManager& manager() { return *DialogueManager::Instance(); }
};

TEST_F(DialoguePartsTest, ABraceBeforeItsOpeningIsRefused)
{
    auto& counter = Find<QuestDescriptionIconManager>("Counter 1");
    EXPECT_THROW(counter.SplitStringToVariables(std::string("a} {b")), std::invalid_argument);
    EXPECT_THAT(counter.ConcatenateVariables, ElementsAre("'a} {b"));
}

TEST_F(DialoguePartsTest, ARussianLineWithoutItsVoiceTakesTheEnglishOne)
{
    auto& vocalizer = Find<AutoVocalizer>("DialogueManager");
    EXPECT_EQ(vocalizer.GetAudioClipByEntryTitle("Greeting_ru"), nullptr);
    EXPECT_NE(vocalizer.GetAudioClipByEntryTitle("Greeting_en"), nullptr);
    EXPECT_EQ(vocalizer.GetAudioClipByEntryTitle("Greeting_ru"), nullptr);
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
    EXPECT_FALSE(vocalizer.IsCompletionPrimed());
    vocalizer.OnConversationLine({owl.FindEntry("Forest"), "Owl", false, ""});
    EXPECT_TRUE(vocalizer.IsCompletionPrimed());
    Step();
    vocalizer.OnConversationEnd();
    vocalizer.OnConversationLine({owl.FindEntry("Intro"), "Owl", false, ""});
    EXPECT_FALSE(vocalizer.IsCompletionPrimed()) << "10 ms after the last line";
}

TEST_F(DialoguePartsTest, ClickCountStaysWithinItsLimits)
{
    Load(R"(ClickCount { variable: "Taps"; min: 0; max: 3 })");
    for (int i = 0; i < 5; ++i)
        PressKey(Qt::Key_Space);
    EXPECT_EQ(manager().Variables().GetInt("Taps"), 3);
    EXPECT_TRUE(Log().Contains("Space Tapped: 3 Times!"));
}

TEST_F(DialoguePartsTest, ReplyIconsAndColours)
{
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName(""), "dlg_icon_chat");
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName("icon_star"), "dlg_icon_star");
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName("star"), "dlg_icon_star");
    EXPECT_EQ(ButtonManagerWithIcon::IconSpriteName("dlg_icon_dialog"), "dlg_icon_dialog");
    EXPECT_EQ(ButtonManagerWithIcon::ColourSet(PresetColours::Red).normalTree[3], QColor(211, 46, 44));
}

TEST_F(DialoguePartsTest, EscapeWithoutAnEscapeMenuCarriesOn)
{
    Click("TalkOwl");
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(manager().IsConversationActive()) << "by default Escape does not end the conversation";
    EXPECT_TRUE(Log().TakeExceptions().empty());
}

} // namespace
} // namespace orbisk::test
