/*
 * Checks the path of a log message from the call to listeners, output and exceptions. The first
 * letter of its code sets the severity, and the level set on the logger limits what is written,
 * not what listeners hear. Listeners run on the calling thread, while output and throwing belong
 * to the main thread, so a worker's messages wait for the next step. Messages are taken apart only
 * while somebody listens, which makes the moment of subscribing part of each test.
 */
#include "core/log/debugger.h"

#include "core/log/logs_localization.h"
#include "core/log/qel_exception.h"
#include "support/runtime_test.h"

namespace orbisk::qel3 {
namespace {

using namespace testing;
using LevelType = Debugger::LevelType;

class DebuggerTest : public test::RuntimeTest {
protected:
    // Called by the test instead of a constructor because subscribing changes what is logged:
    // without a listener, a message that has no code brings no complaint.
    void Listen()
    {
        Debugger::OnLog().Add(this, [this](const LogArgs& log) { m_heard.push_back(log); });
    }

    std::vector<LogArgs> m_heard;
};

TEST_F(DebuggerTest, TheFirstLetterPicksTheSeverityAndTheLevelLimitsOnlyTheOutput)
{
    Listen();
    // The "d" message is below the initial level and is neither written nor heard. The parameter
    // is handed to listeners but not put into the text, so "{0}" stays as it is.
    for (const char* message : {"d_00001: deep", "l_00002: {0}", "w_00003: warning", "e_00004: error"})
        Debugger::AutoLog(message, {"unused"});
    EXPECT_THAT(Log().Lines(LogSeverity::Info), ElementsAre("l_00002: {0}"));
    EXPECT_THAT(Log().Lines(LogSeverity::Warning), ElementsAre("w_00003: warning"));
    EXPECT_THAT(Log().Lines(LogSeverity::Error), ElementsAre("e_00004: error"));

    Debugger::SetLevel(LevelType::DeepLog);
    Debugger::AutoLog("d_00005: shown");
    EXPECT_TRUE(Log().Contains("d_00005: shown"));

    // Switches off the output only: the message with code 9 still reaches the listener, with level
    // 40.
    Debugger::SetLevel(LevelType::Disabled);
    Debugger::AutoLog("x_00009: silent");
    EXPECT_FALSE(Log().Contains("silent"));

    const auto heard = [](int code, int level) {
        return AllOf(Field(&LogArgs::Code, code), Field(&LogArgs::Level, level));
    };
    EXPECT_THAT(m_heard, ElementsAre(heard(2, 10), heard(3, 20), heard(4, 30), heard(9, 40)));
    EXPECT_THAT(m_heard[0].Parameters, ElementsAre("unused"));
}

TEST_F(DebuggerTest, MessagesAreTakenApart)
{
    // Gives the expected parts of each message. The technical part ends at the colon, the prefix
    // and code come from it, and the first letter sets the level. So "e_QEL_00024" yields "QEL",
    // 24 and 30, and the trailing blank of the details is dropped. A code that is no number gives
    // -1 but keeps its level; without a colon nothing is recognized.
    struct Row {
        const char *message, *techPart, *prefix;
        int code, level;
        const char* details;
    };
    for (const Row& row :
         {Row{"e_QEL_00024: failed. Details: a ", "e_QEL_00024", "QEL", 24, 30, "failed. Details: a"},
          Row{"x_00008: alive", "x_00008", "", 8, 40, "alive"}, Row{"w__QEL_nine:", "w__QEL_nine", "QEL", -1, 20, ""},
          Row{"no colon_1", "", "", -1, 0, ""}}) {
        const LogArgs log(row.message);
        EXPECT_THAT(log, FieldsAre(row.message, row.techPart, row.prefix, row.code, row.details, row.level, IsEmpty()));
    }
}

TEST_F(DebuggerTest, AMessageWithoutACodeIsHeardAfterAComplaint)
{
    Debugger::AutoLog("");
    EXPECT_THAT(Log().Lines(LogSeverity::Info), ElementsAre("Unknown CodePrefix: "));
    EXPECT_THAT(Log().Lines(LogSeverity::Error), IsEmpty()) << "a message is taken apart only while somebody listens";

    // From here on each message without a code is preceded by a complaint, which itself carries
    // code 10 and so does not cause another.
    Listen();
    Debugger::AutoLog("Error");
    Debugger::Log("Load additional subjects: https://host/?offset=0 current loaded subjects: [1] ");
    Debugger::Log("no colon");
    const std::string complaint = "e_QEL_00010: unexpected parameter value. Parameter name = logMessage";
    const auto complained = AllOf(Field(&LogArgs::Raw, complaint), Field(&LogArgs::Code, 10));
    EXPECT_THAT(m_heard,
                ElementsAre(complained,
                            AllOf(Field(&LogArgs::Raw, "Unknown CodePrefix: Error"), Field(&LogArgs::Code, -1)),
                            complained,
                            AllOf(Field(&LogArgs::TechPart, "Load additional subjects"), Field(&LogArgs::Code, -1),
                                  Field(&LogArgs::Level, 0)),
                            complained, AllOf(Field(&LogArgs::TechPart, ""), Field(&LogArgs::Code, -1))));
    EXPECT_THAT(Log().Lines(LogSeverity::Error), ElementsAre(complaint, complaint, complaint));
    // Four lines: the two with an unknown prefix, the first of them from before anybody listened,
    // and the two sent through Log.
    EXPECT_THAT(Log().Lines(LogSeverity::Info), SizeIs(4));

    m_heard.clear();
    Debugger::AutoLog("w_QEL_00001: items already loaded");
    EXPECT_THAT(m_heard, ElementsAre(Field(&LogArgs::Code, 1))) << "a coded message brings no complaint";
}

TEST_F(DebuggerTest, TheExceptionLevelThrowsOnTheMainThread)
{
    Debugger::SetLevel(LevelType::Exception);
    EXPECT_THAT([] { Debugger::AutoLog("x_00009: bad"); }, ThrowsMessage<QELException>(StrEq("x_00009: bad")));

    // The wrapper keeps the same exception pointer and takes over its text, so the original can
    // still be rethrown.
    const auto inner = std::make_exception_ptr(IoError("disk"));
    EXPECT_THAT([&] { Debugger::Exception(inner); },
                Throws<QELException>(AllOf(Property(&QELException::InnerException, inner),
                                           Property(&std::exception::what, StrEq("disk")))));
}

TEST_F(DebuggerTest, AWorkerServesTheListenersAndLeavesTheRestToTheMainThread)
{
    std::vector<std::thread::id> listenerThreads;
    Debugger::OnLog().Add(this, [&] { listenerThreads.push_back(std::this_thread::get_id()); });
    // Joined before anything is checked, so the vector is not read while the worker writes to it.
    // The "x" message does not throw on the worker, where it would end the program.
    std::thread([] {
        Debugger::AutoLog("w_00001: late");
        Debugger::AutoLog("x_00002: thrown");
    }).join();
    EXPECT_THAT(listenerThreads, AllOf(SizeIs(2), Each(Ne(std::this_thread::get_id()))));
    EXPECT_EQ(Log().Text(), "");

    // Runs the main loop once. Only now is the warning written and the exception thrown, and the
    // log fixture collects it.
    Step();
    EXPECT_THAT(Log().Lines(LogSeverity::Warning), ElementsAre("w_00001: late"));
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(HasSubstr("x_00002: thrown")));
}

TEST_F(DebuggerTest, WhileTheScopeClosesMessagesAreDroppedWithoutThrowing)
{
    // Logs from a destructor, where a thrown exception would terminate the program, since
    // destructors are noexcept by default.
    struct LogsWhenDestroyed {
        ~LogsWhenDestroyed() { Debugger::AutoLog("x_00002: lost"); }
    };
    // Creates the object inside the runtime, so that the restart destroys it while the services
    // around it are closing.
    Runtime::Get<LogsWhenDestroyed>();
    RestartRuntime();
    EXPECT_THAT(Log().Lines(LogSeverity::Error),
                ElementsAre("e_QEL_00008: object was destroyed. Details: KilnMainThreadDispatcher"));
}

TEST_F(DebuggerTest, ATranslationIsFormattedOnlyWhenThereAreParameters)
{
    // Returns its arguments joined together, so the result shows which database, key and language
    // were asked for. The "{0}" at the end shows whether formatting took place.
    struct Texts : ILogTexts {
        std::string LanguageCode() const override { return "uk"; }
        std::string GetLocalizedString(const std::string& database, const std::string& key,
                                       const std::string& language) override
        {
            return database + "/" + key + "/" + language + " {0}";
        }
    };
    Runtime::Provide<ILogTexts>(std::make_shared<Texts>());

    const auto& localization = AbstractLogsLocalization::Instance();
    // Without parameters the placeholder must survive; with "3" it is replaced. The key is the
    // technical part of the message, not its whole text.
    EXPECT_EQ(localization[LogArgs("e_QEL_00019: short")], "debugging/e_QEL_00019/uk {0}");
    EXPECT_EQ(localization[LogArgs("e_QEL_00019: short", {"3"})], "debugging/e_QEL_00019/uk 3");
}

} // namespace
} // namespace orbisk::qel3
