/*
 * Follows a user through signing in, token refresh, signing out and restoring a stored session,
 * with failures of the server at each stage. Login, Logout and RestoreSession start work that goes
 * on while the test moves the main loop, and its end is told by an event such as "in", "failed",
 * "broke", "out" or "restored". Events hands over what has gathered and empties the list, so a
 * later check sees just the newer ones. Refreshes are driven by moving the clock and counted by
 * the requests that reach the server.
 */
#include "connection/auth/session_events.h"
#include "connection/auth_fixture.h"
#include "connection/session/session_data.h"
#include "core/threads/threads_manager.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace school::demo;
using namespace testing;

constexpr char REFRESH[] = "auth/token/refresh/";

struct RecordedSessionEvents : ISessionEvents {
    void SendLogin() override { ++logins; }
    // Keeps the callback instead of calling it, so the test decides when the sign-out may end.
    void SendLogout(Callback<> onEnded) override { endLogout = std::move(onEnded); }

    int logins = 0;
    Callback<> endLogout;
};

class SignInTest : public AuthFixture {
protected:
    std::shared_ptr<RecordedSessionEvents> RecordSessionEvents()
    {
        auto events = std::make_shared<RecordedSessionEvents>();
        Runtime::Provide<ISessionEvents>(events);
        return events;
    }

    /// Expects the next refresh to reach the server after exactly `delay`.
    void ExpectRefreshAfter(Seconds delay)
    {
        const std::size_t before = Server().Requests(REFRESH).size();
        // Stops one second short to prove that nothing is sent early: for 59 min it is quiet at
        // 3539 s and the request comes at 3540 s. On return the refresh has reached the server but
        // may not have been answered, so callers still have to wait for its result.
        Step(delay - 1s);
        Settle();
        EXPECT_THAT(Server().Requests(REFRESH), SizeIs(before));
        Step(1s);
        EXPECT_TRUE(RunUntil([&] { return Server().Requests(REFRESH).size() > before; }));
    }
};

TEST_F(SignInTest, APasswordSignsInAndTellsTheServer)
{
    const auto sessionEvents = RecordSessionEvents();
    GetAuth().SetIsCachingEnabled(true);

    GetAuth().Login(PUPIL, PASSWORD);
    // Refused because the first sign-in is still running; it must not change the user the first
    // one ends with.
    GetAuth().Login(TEACHER, PASSWORD);
    // Caching is off while the sign-in runs and gets its earlier setting back at the end.
    EXPECT_FALSE(GetAuth().IsCachingEnabled());

    EXPECT_THAT(Events(1), ElementsAre("in"));
    EXPECT_EQ(GetAuth().Username(), PUPIL);
    EXPECT_EQ(sessionEvents->logins, 1);
    EXPECT_TRUE(GetAuth().IsCachingEnabled());
    EXPECT_TRUE(Log().Contains("e_QEL_00012: operation can not be finished. Details: logging in already started"));
    EXPECT_THAT(Authorizations(), ElementsAre("JWT " + GetAuth().Token()));
    EXPECT_EQ(GetAuth().WebsiteAuthUrl(),
              Server().Url("uk/profile/settoken/?token=" + GetAuth().Token() + "&techname=orbisk"));
    EXPECT_FALSE(Log().Contains(PASSWORD));
}

TEST_F(SignInTest, EveryFailureIsReportedAndLeavesTheWayFree)
{
    GetAuth().Login("Olena", PASSWORD);
    // This name is refused before Login returns and without asking the server, which is why two
    // attempts leave one request below.
    EXPECT_THAT(m_events, ElementsAre("failed"));
    GetAuth().Login(PUPIL, "wrong");
    EXPECT_THAT(Events(2), ElementsAre("failed", "failed"));
    EXPECT_THAT(Server().Requests("auth/token/obtain/"), SizeIs(1));

    // The last token holds a carriage return and a line feed once its JSON is parsed. A token is
    // sent in a header, which a line break would end.
    for (const char* body : {"<html>", "{}", R"({"token": "a\r\nb"})"}) {
        Server().AddFault({.kind = Fault::Kind::Garble, .match = "obtain", .body = body});
        GetAuth().Login(PUPIL, PASSWORD);
        EXPECT_THAT(Events(1), ElementsAre("failed")) << body;
    }

    EXPECT_FALSE(GetAuth().IsLoggedIn());
    EXPECT_EQ(GetAuth().Username(), "");
    SignIn();
}

TEST_F(SignInTest, AThrottledSignInTellsTheWaitAndThenSucceedsUnderItsName)
{
    LoginingInFailedArgs failure;
    GetAuth().OnLoginingFailed.Add(this, [&](const LoginingInFailedArgs& args) { failure = args; });
    Server().AddFault({.kind = Fault::Kind::Throttle, .match = "obtain", .retryAfter = 30});

    GetAuth().Login(PUPIL, PASSWORD);

    EXPECT_THAT(Events(1), ElementsAre("failed"));
    EXPECT_EQ(failure.Reason, LoginingFailedReasonType::ToManyRequests);
    EXPECT_EQ(failure.RetryAfter, 30);
    // The client signs in again by itself when the wait is over; the test does not call Login a
    // second time.
    Step(30s);
    EXPECT_THAT(Events(1), ElementsAre("in"));
    EXPECT_EQ(GetAuth().Username(), PUPIL);
}

TEST_F(SignInTest, AThrottledSignInDoesNotComeBackOverTheNextUser)
{
    Server().AddFault({.kind = Fault::Kind::Throttle, .match = "obtain"});
    GetAuth().Login(PUPIL, PASSWORD);
    Settle();
    SignInQuietly(CLASSMATE);

    Step(60s);

    // The retry of the first sign-in was still due when the classmate came in, and it has to be
    // dropped without an event.
    EXPECT_THAT(Events(0), IsEmpty());
    EXPECT_EQ(GetAuth().Username(), CLASSMATE);
}

TEST_F(SignInTest, TheTokenIsRefreshedEvery59MinutesAndAgainAfterAFailure)
{
    SignInQuietly();
    const std::string first = GetAuth().Token();
    Server().AddFault({.match = REFRESH, .status = 503});

    // A 503 leaves the session and its token as they are and brings the next try forward to 15 s.
    // Once that succeeds the period is 59 min again, counted from the new token.
    ExpectRefreshAfter(59min);
    Settle();
    EXPECT_EQ(GetAuth().Token(), first);
    ExpectRefreshAfter(15s);
    Settle();
    EXPECT_NE(GetAuth().Token(), first);
    ExpectRefreshAfter(59min);

    EXPECT_THAT(Events(0), IsEmpty());
    EXPECT_THAT(Server().Requests(REFRESH).front().Headers("Authorization"), IsEmpty());
}

TEST_F(SignInTest, ARefusedRefreshBreaksTheSession)
{
    SignInQuietly();
    // Unlike a 503, the refusal of a revoked token is final: the session ends and no further try
    // may save it.
    Server().RevokeTokens(PUPIL);

    // Up to the refresh, and then real time alone: a request still on its way is given up once a request's time-out
    // has passed on the clock.
    ExpectRefreshAfter(59min);
    EXPECT_THAT(Events(1), ElementsAre("broke"));

    EXPECT_FALSE(GetAuth().IsLoggedIn());
    EXPECT_EQ(GetAuth().Username(), "");
    // The refresh's routine ends once it has told of the break, in its own turn.
    EXPECT_TRUE(
        RunUntil([] { return !ThreadsManager::Instance().IsAlive("update_token_41da452b97974a6d858f7bee07e733e5"); }));
}

TEST_F(SignInTest, ARefreshAnsweredAfterSignOutSignsNobodyIn)
{
    SignInQuietly();
    Server().AddFault({.kind = Fault::Kind::Hang, .match = REFRESH});
    ExpectRefreshAfter(59min);
    ASSERT_TRUE(RunUntil([&] { return Server().HungCount() == 1; }));

    GetAuth().Logout();
    // Waits for the sign-out to end before the held answer is let go, so that the answer surely
    // comes too late.
    ASSERT_TRUE(RunUntil([&] { return !GetAuth().IsLogoutInProcess(); }));
    Server().ReleaseHung();

    EXPECT_THAT(Events(1), ElementsAre("out"));
    EXPECT_FALSE(GetAuth().IsLoggedIn());
}

TEST_F(SignInTest, ASignOutWaitsForTheLastConditionAndThenForItsEvent)
{
    SignInQuietly();
    const auto sessionEvents = RecordSessionEvents();
    bool isDone = false;
    int askedFirst = 0;
    // Counts how often it is asked and answers false each time. The sign-out still goes ahead once
    // the second condition is true, so all are asked but the last one added decides.
    GetAuth().AddLogoutCondition({this, [&] { return ++askedFirst < 0; }});
    GetAuth().AddLogoutCondition({this, [&] { return isDone; }});

    GetAuth().Logout();
    GetAuth().Logout();
    RunFor(200ms);
    EXPECT_FALSE(sessionEvents->endLogout);
    EXPECT_GT(askedFirst, 1);
    EXPECT_TRUE(Log().Contains("logging out already starged"));

    isDone = true;
    Step();
    // The conditions are met, but the user stays signed in until the callback of the logout event
    // is called. Calling it twice must give a single "out".
    EXPECT_TRUE(GetAuth().IsLoggedIn());
    sessionEvents->endLogout();
    sessionEvents->endLogout();
    EXPECT_THAT(Events(1), ElementsAre("out"));
    EXPECT_THAT(Authorizations(), IsEmpty());
    EXPECT_THAT(Server().Requests("invalidate"), IsEmpty());

    // The conditions went with the session, and signing out with nobody signed in ends as well.
    isDone = false;
    GetAuth().Logout();
    // Read without waiting: with no user and no conditions left, Logout ends before it returns,
    // although isDone is false again.
    EXPECT_THAT(m_events, ElementsAre("out"));
}

TEST_F(SignInTest, AStoredSessionIsRestoredAfterARestart)
{
    SignInQuietly();
    // The session crosses the restart as text, the way another start of the program would receive
    // it.
    const std::string stored = SessionData::Create().ToJson();
    RestartClient();
    const auto sessionEvents = RecordSessionEvents();
    const SessionData session = SessionData::Create(stored);
    ASSERT_TRUE(session.IsAlive());

    GetAuth().RestoreSession(session);

    EXPECT_TRUE(GetAuth().IsSessionRestoringInProcess());
    EXPECT_THAT(Events(1), ElementsAre("restored"));
    EXPECT_FALSE(GetAuth().IsSessionRestoringInProcess());
    EXPECT_EQ(GetAuth().Username(), PUPIL);
    EXPECT_EQ(sessionEvents->logins, 1);
    SendAccountRequest();
    Settle();
    EXPECT_THAT(m_statuses, ElementsAre(200));
}

TEST_F(SignInTest, ARestoreTellsAServerInTroubleFromARefusal)
{
    SignInQuietly();
    const SessionData session = SessionData::Create(SessionData::Create().ToJson());
    std::vector<bool> transient;
    GetAuth().OnSessionRestoringFailed.Add(
        this, [&](const LoginingInFailedArgs& args) { transient.push_back(args.IsTransient); });
    struct Case {
        Fault fault;
        std::vector<bool> heard;
    };
    // An error status of 500 or 503 or an unreadable answer counts as transient and is told once,
    // so the stored session is worth another try. A 401 is told twice, both times as not
    // transient.
    for (const auto& [fault, heard] :
         {Case{{.match = REFRESH, .status = 503}, {true}}, Case{{.match = REFRESH, .status = 500}, {true}},
          Case{{.kind = Fault::Kind::Garble, .match = REFRESH, .body = "<html>"}, {true}},
          Case{{.match = REFRESH, .status = 401}, {false, false}}}) {
        SCOPED_TRACE(fault.status);
        // Clears away what the last round left, and clears the list afterwards so that it holds
        // this round's failures alone.
        GetAuth().BreakSession();
        transient.clear();
        Server().AddFault(fault);

        GetAuth().RestoreSession(session);
        ASSERT_TRUE(RunUntil([&] { return !GetAuth().IsSessionRestoringInProcess(); }));
        Settle();

        EXPECT_EQ(transient, heard);
        EXPECT_FALSE(GetAuth().IsLoggedIn());
    }
    // The same session comes back once the server does.
    GetAuth().RestoreSession(session);
    // Contains, because the events of the rounds above have not been taken out of the list.
    EXPECT_THAT(Events(1), Contains("restored"));
    EXPECT_TRUE(GetAuth().IsLoggedIn());
}

TEST_F(SignInTest, ASessionThatCannotBeRestoredLeavesNothingBehind)
{
    SessionData session;
    session.SetUsername(PUPIL);
    session.SetToken("stale");
    session.SetProvider(OAuthProvider::VK);
    GetAuth().RestoreSession(session);
    // This provider is refused without a request, but the failure is told in a later turn of the
    // loop and not inside RestoreSession.
    EXPECT_THAT(m_events, IsEmpty());
    EXPECT_THAT(Events(1), ElementsAre("not restored"));
    EXPECT_THAT(Server().Requests(REFRESH), IsEmpty());

    // Once for the error answer, and once for the restore itself.
    session.SetProvider(OAuthProvider::Facebook);
    GetAuth().RestoreSession(session);
    EXPECT_THAT(Events(2), ElementsAre("not restored", "not restored"));
    EXPECT_EQ(GetAuth().Token(), "");
    EXPECT_EQ(GetAuth().CurrentProvider(), OAuthProvider::None);

    // The token is valid this time, so it is BreakSession that stops the restore. Both events are
    // told, and an answer that comes later must not sign the user in.
    session.SetToken(Server().IssueToken(PUPIL));
    GetAuth().RestoreSession(session);
    GetAuth().BreakSession();
    EXPECT_THAT(Events(2), ElementsAre("broke", "not restored"));
    EXPECT_FALSE(GetAuth().IsLoggedIn());
}

} // namespace
} // namespace orbisk::test
