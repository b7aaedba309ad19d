/*
 * Starts other programs for a test and watches them by polling, without an event loop. A Program
 * gathers what its process prints when asked: Output drains the pipe into one growing string,
 * which WaitForOutput searches by way of Eventually, and Stop and Kill drain it once more after
 * their wait. What goes wrong is recorded as a non-fatal test failure, so control returns to the
 * caller.
 */
#include "support/processes/program.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>
#include <thread>
#include <utility>

namespace orbisk::test {

using namespace std::chrono_literals;

namespace {

std::function<void(const std::string&)>& StallHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

} // namespace

void OnStall(std::function<void(const std::string& step)> handler)
{
    StallHandler() = std::move(handler);
}

bool Eventually(const std::string& step, const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    // The condition is tested before the clock, so it runs at least once even with no patience,
    // and a check begun in time still counts if it ends late.
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "Stalled: " << step;
            // Taken from the handler first: what it does may wait, and stall, too.
            if (const auto handler = std::exchange(StallHandler(), {})) {
                handler(step);
                StallHandler() = handler;
            }
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

std::filesystem::path BuiltProgram(const std::string& name)
{
    // The link names the running binary itself, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string RunToEnd(const std::filesystem::path& program, const QStringList& arguments,
                     const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.string()), arguments);
    const bool ended = process.waitForFinished(static_cast<int>(std::chrono::milliseconds(PATIENCE).count()));
    const std::string output = process.readAllStandardOutput().toStdString();
    EXPECT_TRUE(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.filename() << " " << arguments.join(' ').toStdString() << ": "
        << process.readAllStandardError().toStdString() << output;
    return output;
}

Program::Program(std::filesystem::path program, QStringList arguments, QProcessEnvironment environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A test that is stopped from outside, as at a time-out, takes its programs with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(QString::fromStdString(program.string()), arguments);
    EXPECT_TRUE(m_process.waitForStarted()) << program << " did not start";
}

Program::~Program()
{
    if (IsRunning())
        Kill();
}

bool Program::IsRunning()
{
    // Without an event loop, QProcess learns of the end only when asked to wait for it.
    return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0);
}

const std::string& Program::Output()
{
    // A wait of 0 returns at once, yet lets QProcess fetch what lies in the pipe, which readAll
    // then takes.
    m_process.waitForReadyRead(0);
    m_output += m_process.readAll().toStdString();
    return m_output;
}

bool Program::WaitForOutput(const std::string& step, const std::string& text, std::size_t from)
{
    bool found = false;
    const bool ended = !Eventually(step, [&] {
        found = Output().find(text, from) != std::string::npos;
        return found || !IsRunning();
    });
    // `ended` is true when Eventually ran out of patience, and that has been reported by then.
    // What is left to report here is a program that stopped running without having printed the
    // text.
    if (!found && !ended)
        ADD_FAILURE() << "Ended before: " << step << "\n" << m_output;
    return found;
}

int Program::Stop()
{
    m_process.terminate();
    m_process.waitForFinished(static_cast<int>(std::chrono::milliseconds(PATIENCE).count()));
    Output();
    // A program that outlasts PATIENCE, 120 s or 120000 ms, gives -1 as well. It is not killed
    // here but at destruction.
    if (IsRunning())
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void Program::Kill()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
    m_process.waitForFinished(static_cast<int>(std::chrono::milliseconds(PATIENCE).count()));
    Output();
}

} // namespace orbisk::test
