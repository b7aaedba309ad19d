#include "scene/widgets/drop_down.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "ui/keyboard/on_screen_keyboard.h"
#include "ui/lists/infinite_list_populator.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

TEST_F(UiTest, TheWidgetsExampleTypesChoosesAndScrolls)
{
    LoadScene("WidgetsDemoScene");
    RunFor(300ms);
    Click("ShowKeyboard");
    RunFor(300ms);
    // The keys start in the language of the interface, Ukrainian.
    for (const char* key : {"Shift", "Key 70", "Shift", "Key 89", "Key 90"})
        Click(key);
    Screenshot("widgets_keyboard_landscape");
    // The page makes room for the keyboard while it is shown, and takes it back once it has gone.
    auto& page = Find<QQuickItem>("Page");
    auto& keyboard = Find<QQuickItem>("OnScreenKeyboard");
    EXPECT_GT(keyboard.height(), 0);
    EXPECT_DOUBLE_EQ(page.mapToScene({0, page.height()}).y(), keyboard.mapToScene({0, 0}).y());
    Click("Submit");
    RunFor(300ms);
    EXPECT_EQ(Find<Input>("Name").Text(), "Аня");
    EXPECT_FALSE(Find<OnScreenKeyboard>().IsVisible());
    EXPECT_DOUBLE_EQ(page.mapToScene({0, page.height()}).y(), keyboard.mapToScene({0, keyboard.height()}).y());

    Click("Grades");
    Click("Item 4");
    EXPECT_EQ(Find<Label>("ChosenGrade").Text(), "5 клас");

    auto& list = Find<InfiniteListPopulator>();
    Find<ScrollView>("Pupils").SetOffset(list.cellHeight * 100);
    RunFor(100ms);
    ASSERT_NE(list.ItemShowing(104), nullptr);
    EXPECT_EQ(list.ItemShowing(104)->FindInChildren<Label>()->Text(), "5 клас");
    Screenshot("widgets_lists_landscape");
    Rotate();
    RunFor(300ms);
    Click("ShowKeyboard");
    RunFor(300ms);
    Screenshot("widgets_keyboard_portrait");
}

} // namespace
} // namespace orbisk::test
