/*
 * Starts an X server of its own and works a program's window from outside, with xdotool for input
 * and `import` for pixels. The display has to be up first, because the window copies its name into
 * the `DISPLAY` that every tool run inherits. Positions and areas are given in `REFERENCE_SIZE`
 * coordinates and scaled to the window's current geometry. Waiting is done by polling through
 * `Eventually`.
 */
#include "support/processes/desktop.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>

#include <thread>

namespace orbisk::test {

OwnDisplay::OwnDisplay()
{
    // Xvfb writes the number that it found free to the descriptor given: its standard output here.
    m_server = std::make_unique<Program>(
        "/usr/bin/Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1920x1440x24", "-nolisten", "tcp", "-noreset"},
        QProcessEnvironment::systemEnvironment());
    // Its complaints about the numbers it tried come on the same channel, so the number is the line of digits alone.
    const auto number = [&] {
        const QStringList lines = QString::fromStdString(m_server->Output()).split('\n');
        // The last piece of the split is skipped because no newline has ended it yet: "9" may be
        // the start of "99". Once "99\n" is there, it splits into "99" and an empty piece, and the
        // number is taken.
        for (qsizetype line = 0; line + 1 < lines.size(); ++line)
            if (!lines[line].isEmpty() && std::ranges::all_of(lines[line], [](QChar c) { return c.isDigit(); }))
                return lines[line].toStdString();
        return std::string();
    };
    // A server that has exited ends the wait early. The name then stays empty, and the check below
    // shows its output.
    if (Eventually("the X server starts", [&] { return !number().empty() || !m_server->IsRunning(); }))
        m_name = number().empty() ? "" : ":" + number();
    const std::string& output = m_server->Output();
    EXPECT_FALSE(m_name.empty()) << "Xvfb said: " << output;
}

DesktopWindow::DesktopWindow(const OwnDisplay& display, Program& program, const std::string& title)
{
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("DISPLAY", QString::fromStdString(display.Name()));
    (void)Eventually("the window \"" + title + "\" opens", [&] {
        QProcess search;
        search.setProcessEnvironment(m_environment);
        // xdotool reads the title as a regular expression, so special characters in it need
        // escaping.
        search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.Id()), "--name",
                                 QString::fromStdString("^" + title + "$")});
        search.waitForFinished();
        const std::string found = search.readAllStandardOutput().toStdString();
        // Of several matches the first is taken. With no output `find` gives `npos`, and the id
        // stays empty for the next try.
        m_id = found.substr(0, found.find('\n'));
        return !m_id.empty() || !program.IsRunning();
    });
    // `Press` and `Type` name no window, so their keys go to whichever has the focus.
    if (IsFound())
        Tool({"windowfocus", "--sync", QString::fromStdString(m_id)});
}

QPoint DesktopWindow::OnScreen(QPoint atReference)
{
    // Asked anew each time, so a moved or resized window is still hit. With the window at x 100
    // and half the reference width, 300 becomes 100 + 150 = 250.
    const QRect window = Geometry();
    return {window.x() + atReference.x() * window.width() / REFERENCE_SIZE.width(),
            window.y() + atReference.y() * window.height() / REFERENCE_SIZE.height()};
}

void DesktopWindow::Click(QPoint atReference)
{
    const QPoint at = OnScreen(atReference);
    Tool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void DesktopWindow::MoveTo(QPoint atReference)
{
    const QPoint at = OnScreen(atReference);
    Tool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

bool DesktopWindow::ClickAndSettle(QPoint atReference, const std::string& step)
{
    const QRect whole(QPoint(0, 0), REFERENCE_SIZE);
    // Taken before the click, or a quick answer would already be in the picture and go unnoticed.
    const std::string before = Grab(whole);
    Click(atReference);
    // The order matters: a window that hasn't reacted yet is still too, so a change must be seen
    // before stillness counts. If no pixel changes, the result is false.
    return Eventually("the window answers: " + step, [&] { return Grab(whole) != before; }) && WaitUntilStill(step);
}

void DesktopWindow::Press(const std::string& keys)
{
    // Spaces separate strokes: "Tab Return" presses two keys in turn, while "ctrl+a" stays one
    // chord.
    Tool(QStringList{"key", "--clearmodifiers", "--delay", "80"} + QString::fromStdString(keys).split(' '));
}

void DesktopWindow::Type(const std::string& text)
{
    Tool({"type", "--clearmodifiers", "--delay", "40", QString::fromStdString(text)});
}

void DesktopWindow::Screenshot(const std::string& name)
{
    // Without this variable the call does nothing, so tests can ask for screenshots
    // unconditionally.
    const QString folder = qEnvironmentVariable("ORBISK_SCREENSHOTS");
    if (folder.isEmpty() || !IsFound())
        return;
    EXPECT_TRUE(SaveAs(std::filesystem::path(folder.toStdString()) / (name + ".png"))) << "no screenshot " << name;
}

bool DesktopWindow::SaveAs(const std::filesystem::path& file)
{
    if (!IsFound())
        return false;
    QDir().mkpath(QString::fromStdString(file.parent_path().string()));
    QProcess grab;
    grab.setProcessEnvironment(m_environment);
    grab.start("import", {"-window", QString::fromStdString(m_id), QString::fromStdString(file.string())});
    return grab.waitForFinished() && grab.exitCode() == 0;
}

std::string DesktopWindow::Grab(QRect area)
{
    const QRect window = Geometry();
    // Only the size is scaled, without the window's position, because the crop counts from the
    // window's own corner.
    const auto scaledX = [&](int x) { return x * window.width() / REFERENCE_SIZE.width(); };
    const auto scaledY = [&](int y) { return y * window.height() / REFERENCE_SIZE.height(); };
    QProcess grab;
    grab.setProcessEnvironment(m_environment);
    grab.start("import", {"-window", QString::fromStdString(m_id), "-crop",
                          QString("%1x%2+%3+%4")
                              .arg(scaledX(area.width()))
                              .arg(scaledY(area.height()))
                              .arg(scaledX(area.x()))
                              .arg(scaledY(area.y())),
                          "-depth", "8", "rgb:-"});
    // The result is bare RGB, three bytes a pixel with no header: 1280 by 720 gives 2764800 bytes.
    // `AreAlike` and `ShareOf` rely on that layout. A grab that fails to start gives an empty
    // string.
    grab.waitForFinished();
    return grab.readAllStandardOutput().toStdString();
}

bool DesktopWindow::AreAlike(const std::string& grab, const std::string& other)
{
    constexpr double MOST_CHANGED = 0.01;
    // Two failed grabs are both empty and would otherwise pass as equal.
    if (grab.size() != other.size() || grab.empty())
        return false;
    std::size_t changed = 0;
    for (std::size_t at = 0; at + 2 < grab.size(); at += 3)
        changed += grab.compare(at, 3, other, at, 3) != 0 ? 1 : 0;
    // Pixels are counted, not bytes, and the limit itself is too much: of 10000 pixels, 99 may
    // differ but 100 may not.
    return static_cast<double>(changed) < MOST_CHANGED * static_cast<double>(grab.size() / 3);
}

double DesktopWindow::ShareOf(QRect area, QColor colour)
{
    constexpr int TOLERANCE = 12;
    const std::string pixels = Grab(area);
    const std::size_t count = pixels.size() / 3;
    if (count == 0)
        return 0;
    std::size_t matching = 0;
    for (std::size_t at = 0; at + 2 < pixels.size(); at += 3) {
        const auto near = [&](std::size_t channel, int wanted) {
            // The cast keeps bright channels positive where `char` is signed: 250 would read as
            // -6. The tolerance is inclusive, so a wanted 200 accepts 188 to 212.
            return std::abs(static_cast<unsigned char>(pixels[at + channel]) - wanted) <= TOLERANCE;
        };
        matching += near(0, colour.red()) && near(1, colour.green()) && near(2, colour.blue()) ? 1 : 0;
    }
    return static_cast<double>(matching) / static_cast<double>(count);
}

bool DesktopWindow::WaitUntilStill(const std::string& step)
{
    // Lives outside the lambda so that each try compares with the one before. It starts empty and
    // an empty grab never counts as still, so success takes at least two grabs, `STILL_FOR` or
    // more apart.
    std::string before;
    return Eventually(step, [&] {
        QProcess grab;
        grab.setProcessEnvironment(m_environment);
        grab.start("import", {"-window", QString::fromStdString(m_id), "rgb:-"});
        grab.waitForFinished();
        std::string now = grab.readAllStandardOutput().toStdString();
        const bool still = !now.empty() && now == before;
        before = std::move(now);
        if (!still)
            std::this_thread::sleep_for(STILL_FOR);
        return still;
    });
}

std::string DesktopWindow::Tool(const QStringList& arguments)
{
    if (!IsFound())
        return {};
    return RunToEnd("/usr/bin/xdotool", arguments, m_environment);
}

QRect DesktopWindow::Geometry()
{
    // Lines such as "X=0", "Y=0", "WIDTH=1280" and "HEIGHT=720".
    const QString shell = QString::fromStdString(Tool({"getwindowgeometry", "--shell", QString::fromStdString(m_id)}));
    // Stands in when xdotool reports nothing: at the origin and in reference size, coordinates
    // pass through unscaled.
    QRect window(0, 0, REFERENCE_SIZE.width(), REFERENCE_SIZE.height());
    for (const QString& line : shell.split('\n')) {
        const QString value = line.section('=', 1);
        // `moveLeft` and `moveTop` keep the size, and the setters below keep the corner, so the
        // lines may come in any order. `setLeft` would change the width instead.
        if (line.startsWith("X="))
            window.moveLeft(value.toInt());
        else if (line.startsWith("Y="))
            window.moveTop(value.toInt());
        else if (line.startsWith("WIDTH="))
            window.setWidth(value.toInt());
        else if (line.startsWith("HEIGHT="))
            window.setHeight(value.toInt());
    }
    return window;
}

} // namespace orbisk::test
