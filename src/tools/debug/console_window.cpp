/*
 * Runs typed lines against a list of named handlers and keeps a bounded log of what was typed and
 * answered. `Submit` takes the text from the input and hands it to `Execute`, which echoes it,
 * finds the handler and prints the reply. `Print` rebuilds the output label and leaves the
 * scrolling to `LateUpdate`.
 */
#include "tools/debug/console_window.h"

#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "tools/debug/command_bar.h"

#include <algorithm>

namespace orbisk {
namespace {

constexpr std::string_view SPACE = " \t";

// For "  help " the first kept index is 2 and the last is 5, so the length is 5 - 2 + 1 = 4. Blank
// text gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

} // namespace

// Erasing first keeps names unique. A replaced command moves to the end of the help list.
void ConsoleWindow::RegisterCommand(std::string name, std::string description, Handler handler)
{
    std::erase_if(m_commands, [&](const Command& known) { return known.name == name; });
    m_commands.push_back({std::move(name), std::move(description), std::move(handler)});
}

std::optional<std::string> ConsoleWindow::Execute(std::string_view line)
{
    const std::string_view typed = Trimmed(line);
    if (typed.empty())
        return std::nullopt;
    Print("> " + std::string(typed));
    const auto split = typed.find_first_of(SPACE);
    const std::string name(typed.substr(0, split));
    std::optional<std::string> argument;
    // The text is trimmed, so something other than white space must follow the separator and the
    // search cannot fail. "zoomSpeed  2" splits at 9 and its argument starts at 11; later spaces
    // stay in the argument.
    if (split != std::string_view::npos)
        argument = std::string(typed.substr(typed.find_first_not_of(SPACE, split)));

    std::optional<std::string> reply;
    // Checked before the list, so a registered command named "help" would never run.
    if (name == "help") {
        reply = Help();
    } else if (const auto found = std::ranges::find(m_commands, name, &Command::name); found != m_commands.end()) {
        // The handler may close the console or register commands; keep it alive meanwhile.
        const Handler handler = found->handler;
        reply = handler(argument);
    } else {
        reply = "Unknown command \"" + name + "\". Type help for the list.";
    }
    if (reply)
        Print(*reply);
    return reply;
}

std::string ConsoleWindow::Help() const
{
    std::string text = "help: List the commands";
    for (const Command& command : m_commands)
        text += "\n" + command.name + ": " + command.description;
    return text;
}

void ConsoleWindow::Print(std::string line)
{
    m_lines.push_back(std::move(line));
    // The 201st line pushes out the oldest. Lines are kept even without an output label.
    if (m_lines.size() > MAX_LINES)
        m_lines.erase(m_lines.begin(), m_lines.end() - MAX_LINES);
    if (m_output) {
        std::string text;
        for (const std::string& printed : m_lines)
            text += (text.empty() ? "" : "\n") + printed;
        m_output->SetText(text);
        m_scrollsToEnd = true;
    }
}

void ConsoleWindow::LateUpdate()
{
    // The flag is cleared whether or not there is a scroll view, and several prints before this
    // call cause one scroll.
    if (std::exchange(m_scrollsToEnd, false) && m_scroll)
        m_scroll->SetDragAmount(1);
}

bool ConsoleWindow::IsOpen() const
{
    return Object().IsActive();
}

void ConsoleWindow::Open()
{
    Object().SetActive(true);
    if (m_commandLine)
        m_commandLine->SetFocused(true);
}

void ConsoleWindow::Close()
{
    Object().SetActive(false);
}

void ConsoleWindow::Toggle()
{
    IsOpen() ? Close() : Open();
}

void ConsoleWindow::Submit()
{
    if (!m_commandLine)
        return;
    // The text is copied and the field emptied before the command runs, so the handler already
    // finds an empty command line.
    const std::string line = m_commandLine->Text();
    m_commandLine->SetText("");
    Execute(line);
}

void ConsoleWindow::ShowCommandBar()
{
    if (CommandBar* bar = CommandBar::Instance())
        bar->Show();
}

} // namespace orbisk
