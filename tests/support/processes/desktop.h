#pragma once

#include "support/processes/program.h"

#include <QColor>
#include <QRect>

#include <filesystem>
#include <memory>

namespace orbisk::test {

/// An X server of its own, so that no other test's window takes the keyboard or covers the one under test.
class OwnDisplay {
public:
    OwnDisplay();

    /// Such as ":12".
    const std::string& Name() const { return m_name; }

private:
    std::unique_ptr<Program> m_server;
    std::string m_name;
};

/// The top-level window of a running program, used through the X server as a pupil would: the keyboard first, the
/// pointer where a screen has no keyboard path yet.
///
/// Pointer positions are given in the layout's reference size, 1280x720 in landscape, and scaled here to the
/// window's real size, so that the positions of a screen are written in one place.
class DesktopWindow {
public:
    static constexpr QSize REFERENCE_SIZE{1280, 720};
    static constexpr std::chrono::milliseconds STILL_FOR{600};

    /// Waits for the window of `program`, named `title`.
    DesktopWindow(const OwnDisplay& display, Program& program, const std::string& title);

    bool IsFound() const { return !m_id.empty(); }

    void Click(QPoint atReference);
    /// Moves the pointer there without a click, as away from a control whose look changes under it.
    void MoveTo(QPoint atReference);
    /// Clicks, and waits until the window has changed and then settled (see `WaitUntilStill`): for a control that
    /// opens something, so that a slow machine does not get the next input on the screen before.
    [[nodiscard]] bool ClickAndSettle(QPoint atReference, const std::string& step);
    /// Keys one after the other, named as xdotool knows them and parted by spaces, such as "Tab space shift+Tab".
    void Press(const std::string& keys);
    void Type(const std::string& text);
    /// The pixels of `area`, given in the reference size, as raw RGB of a byte a channel.
    std::string Grab(QRect area);
    /// Whether two grabs of one area show the same: the drawing itself varies a few pixels in a thousand, at the
    /// edges of a text drawn anew, and a changed word or figure changes some in a hundred.
    static bool AreAlike(const std::string& grab, const std::string& other);
    /// The share of the pixels of `area` that are `colour`, give or take a little in each channel: 1 where a plain
    /// surface of that colour covers it.
    double ShareOf(QRect area, QColor colour);
    /// Waits until the window shows the same picture twice, STILL_FOR apart: a screen that has come in and loaded
    /// what it shows. Not for screens that move by themselves, such as the turning globe.
    [[nodiscard]] bool WaitUntilStill(const std::string& step);
    /// Saves the window as `name`.png in the folder ORBISK_SCREENSHOTS names, when it is set.
    void Screenshot(const std::string& name);
    /// Saves the window as the PNG `file`.
    bool SaveAs(const std::filesystem::path& file);

private:
    QPoint OnScreen(QPoint atReference);
    std::string Tool(const QStringList& arguments);
    QRect Geometry();

    QProcessEnvironment m_environment;
    std::string m_id;
};

} // namespace orbisk::test
