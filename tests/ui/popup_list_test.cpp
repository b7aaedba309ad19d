#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "scene/widgets/drop_down.h"
#include "scene/widgets/label.h"
#include "ui/lists/ui_popup_list_scrollable.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;

class PopupListTest : public UiTest {
protected:
    PopupListTest()
    {
        Load(R"(Page {
            DropDown {
                objectName: "Servers"
                UIPopupListScrollable { id: servers; textLabel: chosen }
            }
            Label { id: chosen; objectName: "Chosen" }
            DropDown { objectName: "Empty"; UIPopupListScrollable {} }
        })");
        for (int i = 0; i < 30; ++i)
            list().AddItem(fmt::format("Server {}", i), i);
        list().onChange.Add(this, [this](const std::string& text) {
            picks.push_back(text);
            valuesSeen.push_back(list().Value().value_or("null"));
        });
        list().onChangeData.Add(this, [this](const QVariant& data) { data_.push_back(data); });
    }

    UIPopupListScrollable& list() { return Find<UIPopupListScrollable>("Servers"); }
    bool IsListOpen() { return Find<DropDown>("Servers").IsOpen(); }

    std::vector<std::string> picks;
    std::vector<std::string> valuesSeen;
    std::vector<QVariant> data_;
};

TEST_F(PopupListTest, TapChoosesAndDragScrolls)
{
    Click("Servers");
    ASSERT_TRUE(IsListOpen());
    EXPECT_EQ(UIPopupListScrollable::Current(), &list());
    Screenshot("popup_list_landscape");
    Drag("Item 3", {0, -200});
    EXPECT_TRUE(IsListOpen()) << "a drag chooses nothing";
    EXPECT_TRUE(picks.empty());
    Click("Item 7");
    EXPECT_FALSE(IsListOpen());
    EXPECT_THAT(picks, ElementsAre("Server 7"));
    EXPECT_EQ(Find<Label>("Chosen").Text(), "Server 7");
    EXPECT_FALSE(list().Value()) << "the value is set only while the handlers run";
    EXPECT_THAT(valuesSeen, ElementsAre("Server 7"));
    EXPECT_EQ(list().LastData(), QVariant(7));

    Click("Servers");
    Click("Item 7");
    EXPECT_THAT(picks, ElementsAre("Server 7", "Server 7")) << "choosing the same row again notifies again";
}

TEST_F(PopupListTest, EscapeOrAnOutsideTapCloses)
{
    Click("Servers");
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(IsListOpen());
    EXPECT_FALSE(UIPopupListScrollable::IsOpen());
    Click("Servers");
    Click(QPointF(1200, 100));
    EXPECT_FALSE(IsListOpen());
    EXPECT_TRUE(picks.empty());
}

TEST_F(PopupListTest, AnEmptyListNeverOpens)
{
    Click("Empty");
    EXPECT_FALSE(Find<DropDown>("Empty").IsOpen());
    EXPECT_FALSE(UIPopupListScrollable::IsOpen());
}

TEST_F(PopupListTest, AnUnknownValueHasNoData)
{
    list().SetValue("Nowhere");
    EXPECT_THAT(picks, ElementsAre("Nowhere"));
    ASSERT_EQ(data_.size(), 1U);
    EXPECT_FALSE(data_[0].isValid());
}

TEST_F(PopupListTest, AHandlerThatThrowsDoesNotSilenceLaterChoices)
{
    bool fails = true;
    list().onChange.Add(this, [&fails](const std::string&) {
        if (std::exchange(fails, false))
            throw std::runtime_error("the handler failed");
    });
    EXPECT_THROW(list().SetValue("Server 1"), std::runtime_error);
    EXPECT_FALSE(list().Value());
    list().SetValue("Server 1");
    list().SetValue("Server 2");
    EXPECT_THAT(picks, ElementsAre("Server 1", "Server 1", "Server 2"));
    EXPECT_EQ(Find<Label>("Chosen").Text(), "Server 2");
}

TEST_F(UiTest, ALanguageChangeTellsTheListenersOfALocalizedListAgain)
{
    Load(R"(Page {
        DropDown { objectName: "Levels"; UIPopupListScrollable { isLocalized: true; textLabel: level } }
        Label { id: level; objectName: "Level" }
    })");
    auto& list = Find<UIPopupListScrollable>("Levels");
    for (const char* key : {"Easy", "Normal", "Hard"})
        list.AddItem(key);
    std::vector<std::string> heard;
    bool switchesLanguage = false;
    list.onChange.Add(this, [&](const std::string& text) {
        heard.push_back(text + "/" + list.Value().value_or("null"));
        if (std::exchange(switchesLanguage, false))
            GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::ru);
    });
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::uk);
    EXPECT_TRUE(heard.empty()) << "nothing chosen yet";

    list.SetValue("Hard");
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
    EXPECT_THAT(heard, ElementsAre("Hard/Hard", "Hard/Hard"));
    EXPECT_FALSE(list.Value());
    EXPECT_EQ(Find<Label>("Level").Text(), Localize("Hard"));
    const auto& field = Find<DropDown>("Levels");
    EXPECT_EQ(field.property("items").toStringList().value(field.Index()).toStdString(), Localize("Hard"))
        << "the closed field does not read as its choice in the new language";

    switchesLanguage = true;
    list.SetValue("Easy");
    EXPECT_THAT(heard, ElementsAre("Hard/Hard", "Hard/Hard", "Easy/Easy"))
        << "a change made by the list's own listener is not heard twice";
    EXPECT_EQ(GameOptions::CurrentOptionsData().Language(), SupportedLanguages::ru);
    EXPECT_EQ(Find<Label>("Level").Text(), Localize("Easy"));
}

TEST_F(PopupListTest, ARightClickListOpensOnlyOnTheRightButton)
{
    list().openOn = UIPopupListScrollable::OpenOn::RightClick;
    Click("Servers");
    EXPECT_FALSE(IsListOpen());
    Click("Servers", Qt::RightButton);
    RunFor(100ms);
    EXPECT_TRUE(IsListOpen());
}

TEST_F(PopupListTest, FitsPortrait)
{
    Rotate();
    RunFor(300ms);
    Click("Servers");
    Screenshot("popup_list_portrait");
    EXPECT_TRUE(IsListOpen());
}

} // namespace
} // namespace orbisk::test
