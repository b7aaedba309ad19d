/*
 * Sends requests through the fixture's authentication object and checks when they are refused,
 * queued, resent, aborted or reported. Faults are set on the test server first, the requests go
 * out, and Settle, Step, RunUntil or Events then move the client on before the checks. The codes
 * that account requests end with gather in m_statuses in order, with 0 for an end without an
 * answer, while Events tells of changes in the session and the connection. One test needs no
 * server and reads the wait out of plain text.
 */
#include "connection/auth/request_sender.h"
#include "connection/auth_fixture.h"
#include "core/log/service_notices.h"
#include "core/service/rest_error.h"
#include "platform/runtime/workers.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace school::demo;
using namespace testing;

using RequestSenderTest = AuthFixture;

TEST_F(RequestSenderTest, TheGateRefusesAtOnceUntilTheScheduleIsLoaded)
{
    Server().AddFault({.match = "maintenence"});
    ASSERT_FALSE(Load(Schedule()));

    const HttpRequestPtr refused = SendAccountRequest();

    // Checked with no wait after the send, so the refusal has to be reported before the send
    // returns. The Initial state below shows that the request was not started.
    EXPECT_THAT(m_statuses, ElementsAre(0));
    EXPECT_EQ(refused->State(), HttpRequestState::Initial);
    EXPECT_THAT(GetAuth().ActiveRequests(), IsEmpty());
    SendAccountRequest({.ignoreMaintenance = true});
    // Events(0) also lets the second request end, since its 401 is expected straight afterwards.
    // That request passes the gate, and nobody has signed in to give it a valid token.
    EXPECT_THAT(Events(0), IsEmpty());
    EXPECT_THAT(m_statuses, ElementsAre(0, 401));
    EXPECT_TRUE(Log().Contains("e_QEL_00013: server maintenance data not loaded"));
}

TEST_F(RequestSenderTest, AThrottledRequestIsSentOnceMoreAfterWholeSeconds)
{
    SignInQuietly();
    // At scale 0 a wait counted in scaled time would not end, so the resend has to go by unscaled
    // time.
    MainLoop::Instance().SetTimeScale(0);
    Server().AddFault({.kind = Fault::Kind::Throttle, .match = "auth/account/", .retryAfter = 1.2});

    SendAccountRequest();
    Settle();
    // The wait of 1.2 s is rounded up to 2 s: after 1.9 s the 429 still stands alone, and after
    // 1.9 + 0.2 = 2.1 s the second answer follows.
    Step(1.9s);
    Settle();
    EXPECT_THAT(m_statuses, ElementsAre(429));
    Step(0.2s);
    Settle();

    EXPECT_THAT(m_statuses, ElementsAre(429, 200));
    const school::Request resent = Server().Requests("auth/account/").at(1);
    // ElementsAre with one matcher wants exactly one header of that name, so a resend that added
    // its headers to those already set would fail here.
    EXPECT_THAT(resent.Headers("User-Agent"), ElementsAre(HasSubstr("device_uid")));
    EXPECT_THAT(resent.Headers("Authorization"), ElementsAre("JWT " + GetAuth().Token()));
}

TEST_F(RequestSenderTest, NothingIsResentWithoutAWaitOnceDisposedOrAfterSignOut)
{
    SignInQuietly();
    // One wait for each send below: 0 s brings no resend, the request told to wait 1 s is disposed
    // first, and the one told to wait 5 s loses its user.
    for (const double wait : {0.0, 1.0, 5.0})
        Server().AddFault({.kind = Fault::Kind::Throttle, .match = "auth/account/", .retryAfter = wait});
    SendAccountRequest();
    Settle();
    const HttpRequestPtr disposed = SendAccountRequest();
    Settle();
    disposed->Dispose();
    SendAccountRequest();
    Settle();

    // 2 s is past the wait of the disposed request but short of the 5 s, so the sign-out falls
    // inside the third wait. The further 10 s would show a resend still due.
    Step(2s);
    SignOut();
    Step(10s);
    Settle();

    EXPECT_THAT(Server().Requests("auth/account/"), SizeIs(3));
}

TEST_F(RequestSenderTest, LaterPagesOfAScrolledListWaitBehindWhatAnotherScreenAsksFor)
{
    SignInQuietly();
    Server().ClearLogs();
    // The lessons' pages find the server busy for as long as the test holds them.
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "payload__type=1020", .times = Fault::ALWAYS});
    const auto search = [&](std::string_view query) {
        auto request = Make<HttpRequest>(
            Uri(std::string(qel3::Constants::ENDPOINT_CONTAINERS_PAGINATED_FIND) + "?" + std::string(query)));
        GetAuth().Send(request);
        return request;
    };
    std::vector<HttpRequestPtr> pages;
    for (int offset = 1; offset < 30; ++offset)
        pages.push_back(search(fmt::format("payload__type=1020&limit=1&offset={}", offset)));
    // Offsets start at 1, so index 10 is offset 11. It lies behind the four pages let through and
    // must not reach the server at all.
    const HttpRequestPtr aborted = pages[10];
    EXPECT_TRUE(GetAuth().AbortRequest(aborted));
    EXPECT_EQ(aborted->State(), HttpRequestState::Aborted);

    const HttpRequestPtr first = search("payload__type=31&limit=1&offset=0");
    SendAccountRequest();
    // The four pages let through may still be on their way to the server when the first page's answer comes.
    ASSERT_TRUE(RunUntil([&] { return first->Response() && !m_statuses.empty() && Server().HungCount() >= 4; }));
    EXPECT_EQ(first->Response()->StatusCode(), 200);
    EXPECT_THAT(m_statuses, ElementsAre(200));
    // Still 4 after two other requests were answered: the held pages fill their own limit and keep
    // neither another list's first page nor an account request waiting.
    EXPECT_EQ(Server().HungCount(), 4);

    Server().ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return GetAuth().ActiveRequests().ToList().empty(); }));
    for (const HttpRequestPtr& page : pages) {
        if (page != aborted)
            EXPECT_EQ(page->Response() ? page->Response()->StatusCode() : 0, 200) << page->GetUri().Query();
    }
    std::vector<std::string> arrived;
    for (const school::Request& request : Server().Requests("payload__type=1020"))
        arrived.push_back(request.Field("offset"));
    EXPECT_THAT(arrived, SizeIs(28));
    EXPECT_THAT(arrived, Not(Contains("11")));
    // Of those that waited, the latest asked for, whose rows are the ones in view, go first. Four go at a time, and on
    // a busy machine one of them can reach the server after those sent behind it, so the test compares where the latest
    // ten and the earliest ten that waited arrive on average.
    const auto meanPlace = [&](int from, int to) {
        // An offset that did not arrive counts as the size of the list, because find then gives
        // the end.
        double sum = 0;
        for (int offset = from; offset <= to; ++offset)
            sum += static_cast<double>(std::ranges::find(arrived, std::to_string(offset)) - arrived.begin());
        return sum / (to - from + 1);
    };
    // Offsets 5 to 29 without 11 fill places 4 to 27. Sent latest first, 29 to 20 take places 4 to
    // 13, mean 8.5, and 10 to 5 take 22 to 27, mean 24.5, so 8.5 < 19.5 holds. Sent in the order
    // asked, the means would be 22.5 and 6.5, and 22.5 < 1.5 fails.
    EXPECT_LT(meanPlace(20, 29), meanPlace(5, 10) - 5) << ::testing::PrintToString(arrived);
}

TEST(ThrottlingCountdownTest, TheWaitIsReadFromItsPlaceInTheServersWords)
{
    struct Row {
        const char* details;
        std::optional<int> seconds;
    };
    // In the English and the Ukrainian text alike the number starts after 45 characters, which in
    // UTF-8 are 82 bytes for the Ukrainian one. A wait of 0 is a value of its own, while text
    // without a readable number gives nullopt.
    for (const Row& row : {
             Row{"Request was throttled. Expected available in 30.0 seconds.", 30},
             Row{"Request was throttled. Expected available in 30 seconds.", 30},
             Row{"Request was throttled. Expected available in 86400.0 seconds.", 86400},
             Row{"Request was throttled. Expected available in 0.0 seconds.", 0},
             Row{"Request was throttled. Expected available in 3.   ", std::nullopt},
             Row{"Request was throttled. Expected available in about a minute.", std::nullopt},
             // The place is counted in characters, not in bytes.
             Row{"Запит стримано сервером. Спробуйте ще раз за 12 секунд.", 12},
         })
        EXPECT_EQ(qel3::ThrottlingCountdown(row.details), row.seconds) << row.details;
}

TEST_F(RequestSenderTest, OnlyAThrottledAnswerTellsItsWaitAndLogsItsLineFirst)
{
    SignInQuietly();
    std::vector<std::string> heard;
    Debugger::OnLog().Add(this, [&](const LogArgs& log) {
        if (log.Code == 4)
            heard.push_back(log.Raw);
    });
    ServiceNotices::OnThrottled().Add(this, [&](int seconds) { heard.push_back(std::to_string(seconds)); });
    const std::string words = R"({"detail": "Request was throttled. Expected available in 7.0 seconds."})";
    // The 503 carries the same words and must leave nothing in the list. Both handlers write to
    // that one list, so the check covers their order too.
    for (const int status : {503, 429}) {
        Answer("/auth/account/", {.status = status, .body = words});
        SendAccountRequest();
        Settle();
    }

    EXPECT_THAT(heard, ElementsAre("e_QEL_00004: unexpected http response code=429. Details: Request was throttled. "
                                   "Expected available in 7.0 seconds.",
                                   "7"));
}

TEST_F(RequestSenderTest, LogsTheServersWordsForAnErrorButNoToken)
{
    SignInQuietly();
    const std::pair<std::string, std::string> cases[] = {
        {R"({"detail": "No way."})", "RestError:No way.\n"},
        {R"({"non_field_errors": ["First.", "Second."]})", "RestError:First.\n"},
        {"<html>", "RestError: no details\n"},
    };
    for (const auto& [body, line] : cases) {
        Answer("/auth/account/", {.status = 400, .body = body});
        const HttpRequestPtr request = SendAccountRequest();
        Settle();
        RestErrorWarning(request, request->Response());
        EXPECT_TRUE(Log().Contains(line + Server().Url("auth/account/") + "\n" + body)) << body;
    }
    EXPECT_FALSE(Log().Contains(GetAuth().Token()));
}

TEST_F(RequestSenderTest, AnAbortedRequestEndsWithoutALostConnection)
{
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "auth/account/"});
    const HttpRequestPtr request = SendAccountRequest();
    EXPECT_THAT(GetAuth().ActiveRequests(), ElementsAre(request));

    EXPECT_TRUE(GetAuth().AbortRequest(request));
    EXPECT_FALSE(GetAuth().AbortRequest(request));

    // The abort ends the request with status 0, and that must not be told as an unreachable
    // server.
    EXPECT_THAT(Events(0), IsEmpty());
    EXPECT_THAT(m_statuses, ElementsAre(0));
    EXPECT_THAT(GetAuth().ActiveRequests(), IsEmpty());
}

TEST_F(RequestSenderTest, AWorkerMaySend)
{
    SignInQuietly();

    Workers::Instance().Start("sender", [this](auto) { SendAccountRequest(); });

    ASSERT_TRUE(RunUntil([&] { return !m_statuses.empty(); }));
    EXPECT_THAT(m_statuses, ElementsAre(200));
}

TEST_F(RequestSenderTest, ReportsOnceThatTheServerIsGoneAndOnceThatItIsBack)
{
    Server().Stop();
    SendAccountRequest();
    SendAccountRequest();
    EXPECT_THAT(Events(1), ElementsAre("unreachable"));
    RunFor(3s, 1s);
    EXPECT_FALSE(GetAuth().IsServerReachable());

    Server().Resume();

    // No request is sent after Resume, so it is pinging that finds the server again.
    EXPECT_THAT(Events(1, 100ms), ElementsAre("reachable"));
    EXPECT_TRUE(GetAuth().IsServerReachable());
}

TEST_F(RequestSenderTest, AnAnswerAfterPingingWasAbortedStillLeadsBack)
{
    Server().Stop();
    SendAccountRequest();
    ASSERT_THAT(Events(1), ElementsAre("unreachable"));
    GetAuth().AbortPinging();
    Server().Resume();

    SendAccountRequest();

    EXPECT_THAT(Events(1, 100ms), ElementsAre("reachable"));
}

} // namespace
} // namespace orbisk::test
