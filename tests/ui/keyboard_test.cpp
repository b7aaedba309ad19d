/*
 * Taps the keys of the on-screen keyboard and compares three results: the text in its field, the
 * captions on the keys and the key events sent by the simulator. The fixture fixes the layout to
 * English, opens the panel and then starts recording events, so each test begins with an empty
 * list. Captions are refreshed with a delay, which is why time is run between a change of Shift or
 * layout and most checks of a caption. The last tests cover names for screen readers, the starting
 * layout and key sizes in both orientations.
 */
#include "app_services/options/game_options.h"
#include "scene/stage/scene.h"
#include "scene/widgets/canvas_group.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "ui/keyboard/on_screen_keyboard.h"
#include "ui_test.h"

#include <QQmlContext>
#include <QQmlProperty>

#include <array>
#include <map>
#include <set>

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class KeyboardTest : public UiTest {
protected:
    KeyboardTest()
    {
        // Set before loading, because the starting layout would otherwise follow the interface
        // language and the expected captions would depend on it.
        KeyboardLayoutManager::SwitchLayoutToEnglish();
        Load("OnScreenKeyboardPanel {}");
        keyboard().ShowPanel();
        RunFor(500ms);
        // Added after the panel has opened, so anything sent while it appears stays out of the
        // list.
        OnScreenKeyboard::Simulator().OnKeySent.Add(this,
                                                    [this](int code, bool down) { sent.emplace_back(code, down); });
    }

    OnScreenKeyboard& keyboard() { return Find<OnScreenKeyboard>(); }
    Input& field() { return Find<Input>("OnScreenKeyboard/KeyboardInput"); }
    // Keys are named by their decimal code, so Caption(0x41) reads the key that Tap calls "Key
    // 65".
    std::string Caption(int code)
    {
        return Find<OnScreenKeyboardKey>(fmt::format("Key {}", code)).CenterRightCaption->Text();
    }
    void Tap(const std::string& key) { Click(key); }

    std::vector<std::pair<int, bool>> sent;
};

TEST_F(KeyboardTest, TypesInTheCurrentLayoutWithALatchedShift)
{
    EXPECT_EQ(Caption(0x41), "a");
    Tap("Shift");
    Tap("Key 65");
    Tap("Key 66");
    Tap("Shift");
    Tap("Key 67");
    EXPECT_EQ(field().Text(), "ABc");
    // Shift goes down with its first tap and comes up with its second, so both letters between
    // them fall inside one press, and the third letter is sent without it.
    EXPECT_THAT(sent, ElementsAre(Pair(16, true), Pair(65, true), Pair(65, false), Pair(66, true), Pair(66, false),
                                  Pair(16, false), Pair(67, true), Pair(67, false)));

    // The layouts follow each other as English, Ukrainian, Russian. Key 83 therefore gives "і"
    // after the first switch and "ы" after the second; both have "ф" on key 65, so the later check
    // uses "ъ" to tell Russian apart.
    Tap("Layout");
    RunFor(100ms);
    EXPECT_EQ(Caption(0x41), "ф");
    Tap("Key 83");
    Tap("Layout");
    RunFor(100ms);
    Tap("Key 83");
    EXPECT_EQ(Caption(0xDD), "ъ");
    // Removes the "ы" just typed, and the same key puts it back, so one is left in the final text.
    Tap("Backspace");
    Tap("Key 83");
    EXPECT_EQ(field().Text(), "ABcіы");
    Screenshot("keyboard_ru");
}

TEST_F(KeyboardTest, CaptionsFollowShiftAndStayWhenNothingChanges)
{
    Tap("Shift");
    RunFor(100ms);
    EXPECT_EQ(Caption(0x31), "!");
    auto& one = *Find<OnScreenKeyboardKey>("Key 49").CenterRightCaption;
    // A mark the keyboard would overwrite if it rewrote captions without a change.
    one.SetText("marked");
    RunFor(500ms);
    EXPECT_EQ(one.Text(), "marked") << "nothing changed, so nothing is rewritten";
}

TEST_F(KeyboardTest, CaptionsCatchUpWhenTheKeyboardIsSwitchedOffBeforeTheirRefresh)
{
    KeyboardLayoutManager::SwitchToNextLayout();
    // A single frame leaves the caption refresh still pending when the keyboard is switched off;
    // it has to be made up for after switching on again.
    Step();
    keyboard().Object().SetActive(false);
    keyboard().Object().SetActive(true);
    RunFor(100ms);
    EXPECT_EQ(Caption(0x41), "ф");
}

TEST_F(KeyboardTest, PhysicalShiftHoldsTheLatchWithoutAKeyOfItsOwn)
{
    HoldKey(Qt::Key_Shift);
    RunFor(100ms);
    EXPECT_TRUE(keyboard().ShiftLayoutModifier.KeyPressed());
    ReleaseKey(Qt::Key_Shift);
    RunFor(100ms);
    EXPECT_FALSE(keyboard().ShiftLayoutModifier.KeyPressed());
    // The physical press sets the latch without sending a key-down of its own, but letting go
    // sends the key-up for 16.
    EXPECT_THAT(sent, ElementsAre(Pair(16, false)));
}

TEST_F(KeyboardTest, FadesAndSubmits)
{
    auto& group = Find<CanvasGroup>("OnScreenKeyboard");
    Tap("Fade");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.3F);
    Tap("Fade");
    EXPECT_FLOAT_EQ(group.Alpha(), 1);

    int submitted = 0;
    field().OnSubmitted.Add(this, [&] { ++submitted; });
    Tap("Key 72");
    Tap("Submit");
    // Submit and Return each submit once, and Return adds no character, so the field still holds
    // just "h".
    Tap("Return");
    EXPECT_EQ(submitted, 2);
    EXPECT_EQ(field().Text(), "h");
}

TEST_F(KeyboardTest, LetsGoOfLatchedModifiersWhenDestroyed)
{
    Tap("Ctrl");
    Tap("Key 65");
    EXPECT_EQ(field().Text(), "") << "Control turns letters into shortcuts";
    // Ctrl is still latched here. Destroying the keyboard has to send its release, or 17 would
    // stay down with no key left to let it go.
    Find<SceneObject>("OnScreenKeyboard").Destroy();
    RunFor(100ms);
    EXPECT_EQ(sent.back(), std::make_pair(17, false));
}

TEST_F(KeyboardTest, TheKeysWithoutACharacterHaveANameForScreenReadersInEachLanguage)
{
    // The keys whose face is an icon, a blank or the name of the layout.
    static constexpr std::array SPECIAL{"Shift", "Backspace", "Return", "Layout", "Space", "Fade", "Submit"};
    const auto nameOf = [this](const char* key) {
        QQuickItem& item = Find<QQuickItem>(key);
        // Accessible is an attached property, so its type name is resolved through the imports of
        // the item's own context; without that context it could not be found by name.
        return QQmlProperty(&item, "Accessible.name", qmlContext(&item)).read().toString().toStdString();
    };
    std::map<std::string, std::map<SupportedLanguages, std::string>> names;
    for (const SupportedLanguages language : {SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        RunFor(100ms);
        // Started anew for each language, as two keys must not share a name within one language,
        // while the same name may occur in two languages.
        std::set<std::string> distinct;
        for (const char* key : SPECIAL) {
            const std::string name = nameOf(key);
            SCOPED_TRACE(fmt::format("{} in {}", key, static_cast<int>(language)));
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(name.find("NO KEY"), std::string::npos) << name;
            EXPECT_TRUE(distinct.insert(name).second) << name << " names two keys";
            names[key][language] = name;
        }
    }
    // A name that stays in English whatever the language is the object's own.
    for (const auto& [key, in] : names) {
        // Ukrainian and Russian are each compared with English but not with each other, since the
        // two may share a word.
        EXPECT_NE(in.at(SupportedLanguages::uk), in.at(SupportedLanguages::en)) << key;
        EXPECT_NE(in.at(SupportedLanguages::ru), in.at(SupportedLanguages::en)) << key;
    }
}

TEST_F(UiTest, TheKeysStartInTheLanguageOfTheInterface)
{
    // Built on UiTest because the keyboard fixture would have forced English already. From Russian
    // the next layout wraps round to English.
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::ru);
    EXPECT_EQ(KeyboardLayoutManager::SystemKeyboardLayout(), KeyboardLayout::Russian);
    KeyboardLayoutManager::SwitchToNextLayout();
    EXPECT_EQ(KeyboardLayoutManager::SystemKeyboardLayout(), KeyboardLayout::English);
}

TEST_F(KeyboardTest, FitsBothOrientationsWithFingerSizedKeys)
{
    const auto expectFingerSizedKeys = [](const char* orientation) {
        const QRectF screen(QPointF(), QSizeF(Scene::Instance().Window().size()));
        const auto rectOf = [](const QQuickItem& item) {
            // Mapped to scene coordinates, so scaling by parent items counts and the result can be
            // compared with the window's rectangle.
            return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        };
        int keys = 0;
        for (OnScreenKeyboardKey* key : Scene::Instance().FindAll<OnScreenKeyboardKey>()) {
            if (!key->Object().isVisible())
                continue; // the special keys that sit in another row in this orientation
            const QRectF area = rectOf(key->Object());
            SCOPED_TRACE(fmt::format("{}, {}", orientation, key->Object().Name()));
            EXPECT_GE(area.width(), 48);
            EXPECT_GE(area.height(), 48);
            EXPECT_TRUE(screen.contains(area));
            if (key->TopLeftCaption->isVisible() && key->CenterRightCaption->isVisible())
                EXPECT_FALSE(rectOf(*key->TopLeftCaption).intersects(rectOf(*key->CenterRightCaption)))
                    << "the shifted character stays clear of the main one";
            ++keys;
        }
        // Guards against a loop that passes because few or no keys were visible.
        EXPECT_GE(keys, 53);
    };
    // Two taps latch Shift and release it again, so the keys are measured in their unshifted
    // state.
    Tap("Shift");
    Tap("Shift");
    expectFingerSizedKeys("landscape");
    Screenshot("keyboard_landscape");
    Rotate();
    // Gives the keys time to move into their portrait rows before they are measured again.
    RunFor(500ms);
    expectFingerSizedKeys("portrait");
    Screenshot("keyboard_portrait");
}

} // namespace
} // namespace orbisk::test
