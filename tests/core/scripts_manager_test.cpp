/*
 * Follows scripts from the request that runs them to their end. An accepted run yields a queue id,
 * the manager asks for the status under that id, and the script counts as running until a final
 * state arrives. The listeners write into one list, which shows the order across several scripts.
 */
#include "core/scripts/scripts_manager.h"
#include "platform/errors.h"
#include "support/core/core_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;
using testing::Pair;

// Every state but PENDING counts as ready. The state is also sent as the result, which is why the
// list reads "q2 SUCCESS".
std::string Reply(const std::string& queueId, const std::string& state)
{
    return WriteJson(JsonObject{{"info", nullptr},
                                {"successful", state == "SUCCESS"},
                                {"failed", state == "FAILED"},
                                {"state", state},
                                {"result", state},
                                {"queue_id", queueId},
                                {"ready", state != "PENDING"}});
}

class ScriptsManagerTest : public CoreTest {
protected:
    ScriptsManagerTest()
    {
        scripts.OnRan.Add(
            this, [this](const auto&, ScriptStateTracker& tracker) { heard.push_back("ran " + tracker.QueueId()); });
        scripts.OnRunningFailed.Add(this, [this] { heard.emplace_back("refused"); });
        scripts.OnScriptDone.Add(
            this, [this](const ScriptState& state) { heard.push_back(state.QueueId + " " + *state.Result); });
    }

    ScriptsManager& scripts = ScriptsManager::Instance();
    std::vector<std::string> heard;
};

TEST_F(ScriptsManagerTest, TracksScriptsUntilTheyEndAndAsksAgainWhenAnotherDoes)
{
    EXPECT_THAT(scripts.Run("s1")->Fields(), ElementsAre(Pair("uuid", "s1")));
    Server().AnswerTo("scripts/s1/run/", R"({"queue_id": "q1"})");
    EXPECT_THAT(Server().SentRequests().back().request->Fields(), ElementsAre(Pair("queue_id", "q1")));
    Server().AnswerTo("scripts/status/", Reply("q1", "PENDING"));
    // PENDING sends no new question at once: q1 stays tracked but silent.
    EXPECT_EQ(Server().WaitingCount(), 0U);

    // Empty arguments that are given are sent as an empty field, while the run of s1 above leaves
    // the field out.
    EXPECT_THAT(scripts.Run("s2", "", "out")->Fields(),
                ElementsAre(Pair("uuid", "s2"), Pair("kwargs", ""), Pair("stdout_container", "out")));
    Server().Answer(R"({"queue_id": "q2"})");
    // A failed status request does not end the script; both stay counted and the status is asked
    // for again.
    Server().Answer("", 500);
    EXPECT_EQ(scripts.RanScriptsCount(), 2);
    Server().Answer(Reply("q2", "SUCCESS"));
    // The end of q2 has made the manager ask about q1 again. A script that ends as FAILED still
    // reaches OnScriptDone; OnRunningFailed is for runs that did not start.
    Server().Answer(Reply("q1", "FAILED"));

    EXPECT_THAT(heard, ElementsAre("ran q1", "ran q2", "q2 SUCCESS", "q1 FAILED"));
    EXPECT_EQ(scripts.RanScriptsCount(), 0);
}

TEST_F(ScriptsManagerTest, ARunThatIsRefusedOrGivesNoQueueIdFails)
{
    scripts.Run("s");
    Server().Drop();
    scripts.Run("s");
    Server().Answer("{}");
    // Only the reply without a queue id leaves an exception; the dropped connection does not.
    EXPECT_EQ(Log().TakeExceptions().size(), 1U);
    EXPECT_THAT(heard, ElementsAre("refused", "refused"));
    EXPECT_EQ(scripts.RanScriptsCount(), 0);
}

TEST(ScriptStateTest, NeedsEveryKeyAndTheExactStateText)
{
    EXPECT_EQ(Make<ScriptState>(Reply("q", "PENDING"))->State, ScriptExecutionState::Pending);
    EXPECT_EQ(Make<ScriptState>(Reply("q", "success"))->State, ScriptExecutionState::Undefined);

    Json reply = ParseJson(Reply("q", "SUCCESS"));
    // The replies above carry a null info and are accepted, so it is the absence of the key that
    // throws.
    EraseKey(reply, "info");
    EXPECT_THROW(Make<ScriptState>(reply), KeyNotFoundError);
}

} // namespace
} // namespace orbisk::test
