#include "tools/examples/immediate_gui.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orbisk::test {
namespace {

/// One frame of a screen with a field and a button; true if the button was clicked in it.
bool Frame(ImmediateGui& gui, std::string& name, bool throwsOnClick = false)
{
    gui.Begin();
    gui.TextField(name);
    const bool clicked = gui.Button("Send");
    if (clicked && throwsOnClick)
        throw std::runtime_error("the screen failed while handling the click");
    gui.End();
    return clicked;
}

TEST(ImmediateGuiTest, AClickAndAnEditCountInTheNextFrameOnlyEvenWhenThatFrameFails)
{
    ImmediateGui gui;
    std::string name;
    Frame(gui, name);
    gui.Edit(0, "Olena");
    gui.Click(1);
    EXPECT_THROW(Frame(gui, name, true), std::runtime_error);
    EXPECT_EQ(name, "Olena");
    name = "Taras";
    EXPECT_FALSE(Frame(gui, name));
    EXPECT_EQ(name, "Taras");

    gui.Click(1);
    EXPECT_TRUE(Frame(gui, name));
    EXPECT_FALSE(Frame(gui, name));
}

TEST(ImmediateGuiTest, AClickOnARowThatIsNoLongerTheSameButtonIsIgnored)
{
    ImmediateGui gui;
    std::string name;
    Frame(gui, name);
    gui.Click(0); // The field, not a button.
    EXPECT_FALSE(Frame(gui, name));
    gui.Click(1);
    gui.Begin();
    gui.TextField(name);
    EXPECT_FALSE(gui.Button("Cancel"));
    gui.End();
}

} // namespace
} // namespace orbisk::test
