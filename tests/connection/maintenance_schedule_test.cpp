/*
 * Tests how the maintenance schedule follows its server container and the clock, and how it drives
 * the login. SetWindow changes only the server's copy; the client learns of it through Load or
 * PushChange, and then moves between statuses as the test advances time. Status changes and login
 * events share one list, so their relative order can be checked.
 */
#include "connection/auth_fixture.h"
#include "connection/time/server_time_state.h"
#include "core/service/push_source.h"
#include "platform/text/format.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace school::demo;
using namespace testing;

constexpr char FIND_SCHEDULE[] = "server_maintenence_schedule";

class MaintenanceScheduleTest : public AuthFixture {
protected:
    void SetUp() override
    {
        StartClient();
        // Each change is noted as text, such as "NotScheduled to InProgress", next to the "in",
        // "out" and "failed" of the login.
        Schedule().OnStatusChanged.Add(this, [this](const ServerMaintenanceStatusChangedArgs& change) {
            m_events.push_back(Format("{0} to {1}", change.From, change.To));
        });
    }

    /// Moves the window, counting from the client's idea of the server's time.
    void SetWindow(std::chrono::seconds startsIn, std::chrono::seconds duration)
    {
        // The start is stored in whole Unix seconds. A negative startsIn puts it in the past, so
        // the window is already open when the client reads it.
        const std::int64_t start = ServerTimeState::Instance().Value().ToUnixSeconds() + startsIn.count();
        Server().Edit(Schedule().Container()->UUID(), [&](school::Container& container) {
            container.value.at("start_date") = start;
            container.value.at("duration") = duration.count();
        });
    }

    // Raises the update event directly, so the schedule reloads without a real push having to
    // travel.
    void PushChange() { Runtime::Get<IPushSource>().OnContainerUpdated.Raise(Schedule().Container()->UUID()); }
};

TEST_F(MaintenanceScheduleTest, TheWindowIncludesBothItsEnds)
{
    SetWindow(1s, 3600s);
    ASSERT_TRUE(Load(Schedule()));

    // The steps add up: 999 ms is just before the start, 1 ms more is exactly the start, 3600 s
    // more exactly the end, and 100 ns later the window is over.
    const std::pair<Seconds, MaintenanceStatus> steps[] = {{999ms, MaintenanceStatus::Scheduled},
                                                           {1ms, MaintenanceStatus::InProgress},
                                                           {3600s, MaintenanceStatus::InProgress},
                                                           {100ns, MaintenanceStatus::NotScheduled}};
    for (const auto& [step, status] : steps) {
        GetClock().Advance(step);
        EXPECT_EQ(Schedule().Status(), status) << step.count();
    }

    // While the server's time is being loaded again no status can be derived from it.
    ServerTimeState::Instance().Load();
    EXPECT_EQ(Schedule().Status(), MaintenanceStatus::Undefined);
}

TEST_F(MaintenanceScheduleTest, AWindowMovedToNowSignsOutAndClosesTheGateWhileItLasts)
{
    SignInQuietly();

    SetWindow(-1s, 600s);
    PushChange();

    // The status change comes first and the sign-out follows from it.
    EXPECT_THAT(Events(2), ElementsAre("NotScheduled to InProgress", "out"));
    GetAuth().Login(PUPIL, PASSWORD);
    EXPECT_THAT(Events(1), ElementsAre("failed"));
    EXPECT_TRUE(Log().Contains("e_QEL_00014: server maintenance data in process. Host=" + Server().Host()));

    // The window began a second before it was set, so 600 s later it has ended and signing in
    // works again.
    Step(600s);
    Server().ClearLogs();
    SignIn(CLASSMATE);
    // Exactly one watch, and one unwatch below, for this session: the forced sign-out left no
    // second one behind.
    EXPECT_THAT(Server().Requests("/watch/"), SizeIs(1));
    SignOut();
    EXPECT_THAT(Server().Requests("/unwatch/"), SizeIs(1));
}

TEST_F(MaintenanceScheduleTest, TheTrackerReportsBothEndsOfAWindowThatIsMonthsAway)
{
    // 90 days are 7,776,000,000 ms, more than a 32-bit count of milliseconds holds, so this covers
    // waits beyond that range.
    SetWindow(24h * 90, 24h * 60);
    ASSERT_TRUE(Load(Schedule()));
    ASSERT_THAT(Events(1), ElementsAre("NotScheduled to Scheduled"));

    // Jumps to a minute before the start, so that the change itself is met in small steps.
    Step(24h * 90 - 1min);
    EXPECT_THAT(Events(1, 1s), ElementsAre("Scheduled to InProgress"));
    Step(24h * 60 - 1h);
    EXPECT_THAT(Events(1, 1min), ElementsAre("InProgress to NotScheduled"));
}

TEST_F(MaintenanceScheduleTest, AWindowBroughtForwardSignsOutAtItsNewStart)
{
    SignInQuietly();
    SetWindow(5h, 1h);
    PushChange();
    ASSERT_THAT(Events(1), ElementsAre("NotScheduled to Scheduled"));

    SetWindow(10s, 1h);
    PushChange();
    // The status is Scheduled before and after, so no event is raised, yet the wait must be set
    // anew: the old start was five hours away, the new one is ten seconds.
    EXPECT_THAT(Events(0), IsEmpty());
    EXPECT_TRUE(Log().Contains("Maintenance container reloaded, but status was not changed: Scheduled"));
    Step(10s);

    EXPECT_THAT(Events(2), ElementsAre("Scheduled to InProgress", "out"));
}

TEST_F(MaintenanceScheduleTest, AnythingButOneReadableScheduleLeavesItNotReady)
{
    for (const char* body : {"[]", "[{}, {}]", "[{}]", "<html>"}) {
        Server().AddFault({.kind = Fault::Kind::Garble, .match = FIND_SCHEDULE, .body = body});
        EXPECT_FALSE(Load(Schedule())) << body;
        EXPECT_TRUE(Log().Contains(std::string("Server maintenance data corrupted:") + body));
    }

    ASSERT_TRUE(Load(Schedule()));
    SignInQuietly();
    Server().Stop();
    PushChange();
    EXPECT_THAT(Events(1), ElementsAre("unreachable"));
    // A failed reload makes the schedule not ready but keeps the last known status, so the user is
    // not signed out.
    EXPECT_FALSE(Schedule().IsReady());
    EXPECT_EQ(Schedule().Status(), MaintenanceStatus::NotScheduled);
}

TEST_F(MaintenanceScheduleTest, ALoadJoinsTheClocksAndSharesItsFate)
{
    Server().AddFault({.match = "time/"});
    ServerTimeState::Instance().Load();
    // The schedule's own request is not disturbed; its load fails because the clock's load, which
    // it waits for, does.
    EXPECT_FALSE(Load(Schedule()));

    ServerTimeState::Instance().Load();
    EXPECT_TRUE(Load(Schedule()));
}

TEST_F(MaintenanceScheduleTest, ADisposedScheduleRefusesRequestsAndHoldsNoSignOutUp)
{
    SignInQuietly();

    Schedule().Dispose();

    SendAccountRequest();
    // The refused request ends with status 0 in place of an HTTP status.
    EXPECT_THAT(m_statuses, ElementsAre(0));
    // Logout must complete although the schedule can no longer take part in it.
    GetAuth().Logout();
    EXPECT_THAT(Events(1), ElementsAre("out"));
}

} // namespace
} // namespace orbisk::test
