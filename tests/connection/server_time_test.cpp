/*
 * Checks the conversion of Unix seconds and the server clock, which loads a time from the server
 * and counts on from it with the local clock. Loading needs a selected server, so the tests that
 * load call StartClient first. The clock of each host is separate, and ServerTimeState speaks for
 * the one selected at the moment.
 */
#include "connection/auth_fixture.h"
#include "connection/servers/server_selector.h"
#include "connection/time/server_time.h"
#include "connection/time/server_time_state.h"
#include "core/log/qel_exception.h"
#include "support/scoped_environment.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace school::demo;
using namespace testing;

class ServerTimeTest : public AuthFixture {
protected:
    void SetUp() override {}

    // In a POSIX zone the sign is turned round: EET-2 is two hours ahead of UTC, so 86400 seconds
    // become 02:00 local time on 2 January.
    const ScopedEnvironment m_zone{"TZ", "EET-2"};
    ServerTimeState& m_time = ServerTimeState::Instance();
};

TEST_F(ServerTimeTest, ConvertsUnixSecondsByKind)
{
    EXPECT_EQ(ServerTime::UnixTimeStampToDateTime(86400).ToIsoString(), "1970-01-02T00:00:00.0000000Z");
    EXPECT_EQ(ServerTime::UnixTimeStampToDateTime(86400, DateTimeKind::Local), DateTime(1970, 1, 2, 2));
    // A kind that is neither UTC nor local gives the epoch itself, whatever the seconds.
    EXPECT_EQ(ServerTime::UnixTimeStampToDateTime(86400, DateTimeKind{7}), DateTime(1970, 1, 1));
}

TEST_F(ServerTimeTest, HasNothingToTellWithoutAServer)
{
    EXPECT_FALSE(m_time.IsReady());
    EXPECT_EQ(m_time.Value(), DateTime());
    EXPECT_THROW(m_time.Load(), QELException);
}

TEST_F(ServerTimeTest, CountsOnFromTheMomentItAsked)
{
    StartClient();
    Answer("/time/", {.body = R"({"tik": 1700000000})"});
    m_time.OnLoaded.Add(this,
                        [this](ITime& sender) { m_events.emplace_back(&sender == &m_time ? "loaded" : "foreign"); });

    m_time.Load();
    EXPECT_FALSE(m_time.IsServerTimeValid());
    GetClock().Advance(30s);
    EXPECT_THAT(Events(1), ElementsAre("loaded"));
    GetClock().Advance(60s);
    m_time.Dispose();

    EXPECT_TRUE(m_time.IsServerTimeValid());
    // 1700000000 is 22:13:20 and belongs to the moment of asking, so the 30 s before the answer
    // count as well as the 60 s after it: 22:13:20 + 90 s = 22:14:50. Dispose does not take the
    // loaded time away.
    EXPECT_EQ(m_time.Value().ToIsoString(), "2023-11-14T22:14:50.0000000Z");
}

TEST_F(ServerTimeTest, AnUnreadableAnswerFailsTheLoad)
{
    StartClient();
    for (const char* body : {"<html>", "{}", R"({"tik": "noon"})", R"({"tik": 5000000000})"}) {
        Answer("/time/", {.body = body});
        EXPECT_FALSE(Load(m_time)) << body;
        EXPECT_FALSE(m_time.IsServerTimeValid()) << body;
    }
}

TEST_F(ServerTimeTest, EachHostHasItsOwnClockAndOnlyTheSelectedOneIsHeard)
{
    StartClient();
    const auto first = m_time.Current();
    ServerInfo other;
    other.Name = "other";
    other.Host = fmt::format("localhost:{}", Server().Port());
    ServerSelector::Instance().AddServer(other);
    m_time.OnLoaded.Add(this, [this] { m_events.emplace_back("loaded"); });

    ASSERT_TRUE(ServerSelector::Instance().Select(other));

    EXPECT_FALSE(first->IsServerTimeValid());
    EXPECT_TRUE(Load(*first));
    // Loading the clock of the host left behind neither makes m_time ready nor raises its event,
    // so the single "loaded" comes from the load below.
    EXPECT_FALSE(m_time.IsReady());
    EXPECT_TRUE(Load(m_time));
    EXPECT_THAT(m_events, ElementsAre("loaded"));
}

} // namespace
} // namespace orbisk::test
