/*
 * Loads small QML scenes made of the kit's widgets and works them by clicks, taps and keys. The
 * results are read back from widget properties, visible texts, the focused object or the pixels of
 * a grabbed picture. Several dialog tests turn on who holds the keyboard: a dialog in front takes
 * it, and closing it hands it to what is then in front or had it before.
 */
#include "scene/widgets/button.h"
#include "scene/widgets/drop_down.h"
#include "scene/widgets/input.h"
#include "scene/widgets/scroll_view.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using KitTest = SceneTest;

TEST_F(KitTest, GalleryDrawsInBothLooksAndOrientations)
{
    Load("KitGallery {}");
    for (const std::string orientation : {"landscape", "portrait"}) {
        for (const bool dark : {false, true}) {
            // A pass saves five pictures under this stem, for example kit_portrait_dark, then the
            // same with _list, _dialog, _end and _bottom.
            const std::string name = "kit_" + orientation + (dark ? "_dark" : "_light");
            Find<Widget>("Gallery").SetDark(dark);
            Click("Name");
            Screenshot(name);
            // A point near the corner stands for the background; lightness runs from 0 to 255, and
            // below 64 counts as dark.
            EXPECT_EQ(Grab().pixelColor(2, 2).lightness() < 64, dark);
            EXPECT_EQ(Find<Input>("Name").errorLabel->IsDark(), dark);

            Click("Language");
            Screenshot(name + "_list");
            PressKey(Qt::Key_Escape);

            Click("Ask");
            PressKey(Qt::Key_Tab);
            Screenshot(name + "_dialog");
            PressKey(Qt::Key_Escape);
            EXPECT_FALSE(IsShown("Question"));
            Screenshot(name + "_end");
            Find<ScrollView>("GalleryScroll").SetDragAmount(1);
            Step();
            Screenshot(name + "_bottom");
            // The gallery is loaded once for all the passes, so the next one needs the scroll
            // position back at the start.
            Find<ScrollView>("GalleryScroll").SetDragAmount(0);
        }
        Rotate();
    }
}

TEST_F(KitTest, DialogHoldsThePointerAndTheKeyboard)
{
    Load(R"(
        Button { objectName: "Behind"; text: "Behind"; onClicked: text = "Reached" }
        Dialog {
            id: dialog; objectName: "Dialog"; active: false; defaultButton: yes; cancelButton: no
            Input { objectName: "Field" }
            buttons: [Button { id: no; objectName: "No"; text: "No"; onClicked: dialog.active = false },
                      Button { id: yes; objectName: "Yes"; text: "Yes"; onClicked: text = "Agreed" }]
        })");
    // Gives Behind the focus before the dialog opens, so that the Space at the end can show that
    // it got it back.
    PressKey(Qt::Key_Tab);
    Find("Dialog").SetActive(true);

    Click("Behind");
    // Return goes to the defaultButton, yes, whose text then changes to "Agreed".
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(Shows("Reached"));
    EXPECT_TRUE(Shows("Agreed"));

    std::vector<std::string> visited;
    // The dialog has three stops. The fourth press shows that Tab goes round from Yes to Field and
    // does not leave for Behind.
    for (int press = 0; press < 4; ++press) {
        PressKey(Qt::Key_Tab);
        visited.push_back(SceneObject::Enclosing(Find("Dialog").window()->activeFocusItem())->Name());
    }
    EXPECT_THAT(visited, testing::ElementsAre("Field", "No", "Yes", "Field"));

    // Escape clicks the cancelButton, no, and it is that button's handler that closes the dialog.
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(IsShown("Dialog"));
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(Shows("Reached"));
}

TEST_F(KitTest, ADialogThatOpensBehindAFieldLeavesItTheTyping)
{
    // The z values set the order: Behind has the default 0, Field 1 and Front 2.
    Load(R"(
        Dialog { objectName: "Behind"; active: false }
        Input { objectName: "Field"; z: 1 }
        Dialog { objectName: "Front"; active: false; z: 2 })");
    Click("Field");
    Find("Behind").SetActive(true);
    Type("abc");
    EXPECT_EQ(Find<Input>("Field").Text(), "abc");

    // Front lies above the field and takes the keyboard, so the "d" must not arrive.
    Find("Front").SetActive(true);
    Type("d");
    EXPECT_EQ(Find<Input>("Field").Text(), "abc");
}

TEST_F(KitTest, TheKeyboardGoesToTheFrontDialogStillShownWhenOneCloses)
{
    // The question opens before the options have gone, and the menu comes back under it while it asks.
    Load(R"(
        Dialog { id: menu; objectName: "Menu"; defaultButton: resume; cancelButton: resume
                 buttons: Button { id: resume; objectName: "Resume"; text: "Resume"; onClicked: text = "Resumed" } }
        Dialog { id: options; objectName: "Options"; active: false }
        Dialog { id: question; objectName: "Question"; active: false; cancelButton: no
                 buttons: Button { id: no; objectName: "No"; text: "No"; onClicked: question.active = false } })");
    // The five switches run without a Step between them. They end with Menu and Question both
    // shown, and Question, declared last, in front.
    Find("Options").SetActive(true);
    Find("Menu").SetActive(false);
    Find("Question").SetActive(true);
    Find("Options").SetActive(false);
    Find("Menu").SetActive(true);
    Step();

    // Escape has to reach Question. If Menu had the keyboard, Resume would be clicked and Question
    // would stay open.
    PressKey(Qt::Key_Escape);
    ASSERT_FALSE(IsShown("Question"));
    Step();
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(Shows("Resumed"));
    // With the text put back, a second "Resumed" can come only from Escape through the
    // cancelButton.
    Find("Resume").setProperty("text", "Resume");
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Shows("Resumed"));
}

TEST_F(KitTest, DialogStacksButtonsThatDoNotFitInARow)
{
    Load(R"(Dialog { buttons: [Button { objectName: "A"; text: "No" }, Button { objectName: "B"; text: "Yes" }] })");
    auto& first = Find<Button>("A");
    auto& second = Find<Button>("B");
    EXPECT_EQ(first.Width(), second.Width());
    EXPECT_EQ(first.y(), second.y());

    // The long label no longer fits beside the other button, so the second moves below the first,
    // where its text must show uncut.
    second.SetText("Повернутися до головного меню");
    Step();
    EXPECT_GT(second.y(), first.y());
    EXPECT_FALSE(second.label->property("truncated").toBool());
}

TEST_F(KitTest, DialogKeepsItsButtonsInReachOfALongText)
{
    // The sentence has 15 characters, so the text runs to 4500, and OK must still lie where a tap
    // reaches it.
    Load(R"(Dialog { text: "A long notice. ".repeat(300); buttons: Button { text: "OK"; onClicked: text = "Read" } })");
    Tap(FindText("OK"));
    EXPECT_TRUE(Shows("Read"));
}

TEST_F(KitTest, DropDownOpensOverItsClippingParent)
{
    // The parent is 60 high and clips, so a list drawn inside it would be cut off; picking Three
    // works only if the list opens outside it.
    Load(R"(Item { width: 300; height: 60; clip: true
                   DropDown { objectName: "Choice"; width: 300; items: ["One", "Two", "Three"] } })");
    auto& choice = Find<DropDown>("Choice");
    std::vector<int> picked;
    choice.OnPicked.Add(this, [&](int index) { picked.push_back(index); });

    Click("Choice");
    Click(FindText("Three"));
    EXPECT_EQ(choice.label->Text(), "Three");

    Click("Choice");
    // A click beside the list closes it without a pick, which is why picked holds no entry for
    // this round.
    Click(QPointF(900, 100));
    EXPECT_FALSE(Shows("Two"));

    Click("Choice");
    // Two steps down end on index 1, although Three, index 2, was the choice before.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    EXPECT_THAT(picked, testing::ElementsAre(2, 1));
}

TEST_F(KitTest, BusyIndicatorTurnsOnlyWhileItShows)
{
    Load(R"(Panel { objectName: "Panel"; BusyIndicator { objectName: "Busy" } })");
    const QObject* turn = Find("Busy").findChild<QObject*>("Turn");
    EXPECT_TRUE(turn->property("running").toBool());
    // Only the panel around it turns transparent, and that must stop the animation too, since a
    // running one keeps asking for new frames.
    Find("Panel").setOpacity(0);
    EXPECT_FALSE(turn->property("running").toBool());
}

TEST_F(KitTest, IconsTakeTheColourOfTheTextButArtKeepsItsOwn)
{
    Load(R"(Row { Icon { spriteName: "art_hub_games"; size: 128 } Icon { spriteName: "star"; size: 128 } })");
    const QImage picture = Grab();
    // Searches the 128 by 128 square that starts at left; one pixel with both saturation and value
    // above 150 of 255 is enough.
    const auto hasBrightPixels = [&](int left) {
        for (int y = 0; y < 128; ++y) {
            for (int x = left; x < left + 128; ++x) {
                if (const QColor pixel = picture.pixelColor(x, y); pixel.hsvSaturation() > 150 && pixel.value() > 150)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasBrightPixels(0));
    EXPECT_FALSE(hasBrightPixels(128));
    // The middle of the second icon: 128 + 64 across and 64 down.
    EXPECT_EQ(picture.pixelColor(192, 64), QColor("#17233B"));
}

/// A hollow shadow leaves out only what the opaque card above it covers, lifted or not: the screen shows what a border
/// image of the whole picture showed, and a shadow that is not hollow draws as that image, middle and all.
TEST_F(KitTest, AHollowShadowUnderAnOpaqueCardLooksAsTheWholePicture)
{
    // Six cells of 400 by 300, in three columns and two rows. Whole draws the full border image as
    // the reference, and Frame draws the Shadow under test. The pairs compared below, given as
    // column and row, are (0, 0) with (1, 0), (0, 1) with (1, 1), and (2, 1) with (2, 0).
    Load(R"(Item {
        width: 1200; height: 600
        component Whole: BorderImage {
            property bool lifted: false
            z: -1; x: -24; y: lifted ? -16 : -20; width: parent.width + 48; height: parent.height + 48
            source: "qrc:/sprites/shadow.png"; border { left: 48; right: 48; top: 48; bottom: 48 }
            opacity: lifted ? 0.22 : 0.09
        }
        component Frame: Shadow { }
        component Ground: Rectangle { width: 400; height: 300; color: "#F3F6FB" }
        component Face: Rectangle { x: 60; y: 60; width: 280; height: 160; radius: 16; border { width: 1; color: "#E6EBF4" } }
        Ground { Face { color: "white"; Whole { } } }
        Ground { x: 400; Face { color: "white"; Frame { hollow: true } } }
        Ground { x: 800; Face { color: "#80FFFFFF"; Frame { } } }
        Ground { y: 300; Face { color: "white"; Whole { lifted: true } } }
        Ground { x: 400; y: 300; Face { color: "white"; Frame { hollow: true; lifted: true } } }
        Ground { x: 800; y: 300; Face { color: "#80FFFFFF"; Whole { } } }
    })");
    const QImage picture = Grab();
    const auto cell = [&](int column, int row) { return picture.copy(column * 400, row * 300, 400, 300); };
    // Compares exactly: a pixel counts even if one channel is off by one, so 0 means identical
    // pictures.
    const auto differing = [](const QImage& one, const QImage& other) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x)
                count += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        }
        return count;
    };
    // The shadow shows around the card, under its edge, and through a card that is not opaque.
    EXPECT_NE(cell(0, 0).pixel(200, 235), cell(0, 0).pixel(200, 290));
    EXPECT_NE(cell(0, 1).pixel(200, 140), cell(2, 0).pixel(200, 140)) << "the middle of a whole shadow is drawn";
    EXPECT_EQ(differing(cell(0, 0), cell(1, 0)), 0);
    EXPECT_EQ(differing(cell(0, 1), cell(1, 1)), 0);
    EXPECT_EQ(differing(cell(2, 1), cell(2, 0)), 0);
}

TEST_F(KitTest, AlignmentsAreNotMistakenForTheItemOriginsOfTheSameName)
{
    // As transform origins of Item, Left is 3 and Right is 5, while Qt::AlignLeft is 1 and
    // Qt::AlignRight is 2, so a mix-up shows in the number.
    for (const auto& [name, expected] :
         {std::pair{"Left", Qt::AlignLeft}, {"Center", Qt::AlignHCenter}, {"Right", Qt::AlignRight}}) {
        // fmt turns the doubled braces into single ones, so "Left" gives a Label with the text
        // "Left" and the alignment Label.Left.
        Load(fmt::format(R"(Label {{ width: 300; text: "{0}"; alignment: Label.{0} }})", name));
        EXPECT_EQ(FindText(name).property("horizontalAlignment").toInt(), static_cast<int>(expected)) << name;
    }
}

} // namespace
} // namespace orbisk::test
