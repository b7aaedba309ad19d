#pragma once

#include "scene/objects/authored.h"
#include "scene/objects/component.h"

#include <functional>
#include <optional>

namespace orbisk {

class Input;
class Label;
class ScrollView;

/// The developer console: a command line, the lines it printed, and the commands it knows. A line is a command's name
/// and, after white space, its argument; "help" lists the commands. Write it in the console's panel, which it shows
/// and hides. Main thread only.
class ConsoleWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Takes the argument typed after the name, if any, and returns what to print, if anything.
    using Handler = std::function<std::optional<std::string>(const std::optional<std::string>& argument)>;

    struct Command {
        std::string name;
        std::string description;
        Handler handler;
    };

    static constexpr std::size_t MAX_LINES = 200;

    /// A later command of the same name replaces the earlier one.
    void RegisterCommand(std::string name, std::string description, Handler handler);
    const std::vector<Command>& Commands() const { return m_commands; }

    /// Runs a line as if it was typed, and returns its reply.
    std::optional<std::string> Execute(std::string_view line);
    const std::vector<std::string>& Lines() const { return m_lines; }

    bool IsOpen() const;
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Toggle();
    /// Runs what the command line holds, and empties it.
    Q_INVOKABLE void Submit();
    /// The console's button for the command bar.
    Q_INVOKABLE void ShowCommandBar();

private:
    void LateUpdate() override;
    void Print(std::string line);
    std::string Help() const;

    AUTHORED_REF(Input, m_commandLine)
    AUTHORED_REF(Label, m_output)
    AUTHORED_REF(ScrollView, m_scroll)

    std::vector<Command> m_commands;
    std::vector<std::string> m_lines;
    /// The newest line shows once the output has its new length.
    bool m_scrollsToEnd = false;
};

} // namespace orbisk
