#pragma once

#include <QProcess>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace orbisk::test {

/// How long a step may take before the test gives up on it: long, so that a loaded machine only slows a test down.
inline constexpr std::chrono::seconds PATIENCE{120};

/// Polls `condition` until it holds or `patience` has passed. Says which step stalled when it fails.
[[nodiscard]] bool Eventually(const std::string& step, const std::function<bool()>& condition,
                              std::chrono::milliseconds patience = PATIENCE);

/// Called with the step's name whenever `Eventually` gives up, so that a test can keep what was on screen then.
/// One at a time; an empty one removes it.
void OnStall(std::function<void(const std::string& step)> handler);

/// A built executable of this project, beside the test's own.
std::filesystem::path BuiltProgram(const std::string& name);

/// Runs a program to its end and gives what it printed. Fails the test if it could not run or ended with an error.
std::string RunToEnd(const std::filesystem::path& program, const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

/// A program that runs beside the test, as a user would start it. What it prints, on either channel, is kept.
/// It is killed at destruction if it still runs.
class Program {
public:
    Program(std::filesystem::path program, QStringList arguments, QProcessEnvironment environment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    qint64 Id() const { return m_process.processId(); }
    bool IsRunning();

    /// Everything printed so far.
    const std::string& Output();
    /// Waits until the output after `from` holds `text`. Fails, naming `step`, if it does not come or the program
    /// ends first.
    [[nodiscard]] bool WaitForOutput(const std::string& step, const std::string& text, std::size_t from = 0);

    /// Asks it to end, as the desktop does at a log-out, and waits. Gives the exit code, or -1 for a crash.
    int Stop();
    /// Ends it at once, with no chance to finish anything.
    void Kill();

private:
    QProcess m_process;
    std::string m_output;
};

} // namespace orbisk::test
