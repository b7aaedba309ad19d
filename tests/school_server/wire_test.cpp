/*
 * Checks what a client sees of the school server on the wire: status codes, error bodies, injected
 * faults and pushed messages. Each test gets its own server and a guest that is not signed in, and
 * adds a signed-in pupil where the service asks for one. Requests go through Device, while the
 * server object is used directly to set up faults, run control commands and look at the resulting
 * state. A status of 0 stands for an answer that never came.
 */
#include "school_server/test_device.h"

#include "school_server/commands.h"

#include <gmock/gmock.h>

namespace orbisk::school {
namespace {

using namespace testing;
using test::Device;

struct SchoolWireTest : Test {
    SchoolServer server{{.seed = Seed::Minimal}};
    // Keeps a reference to the server, so it has to be declared after it.
    Device guest{server};
};

TEST_F(SchoolWireTest, SharesItsPortWithPlainHttpButKeepsTheServiceOffIt)
{
    server.PutStatic("/builds/game.zip", "zip");
    // Send takes a path that begins with "http" as a whole address, which lets these requests
    // bypass server.Url().
    const std::string plain = "http://" + server.Host();
    EXPECT_EQ(guest.Get("").status, 200);
    EXPECT_EQ(guest.Get(plain + "/").status, 200);
    EXPECT_EQ(guest.Get(plain + "/builds/game.zip").body, "zip");
    EXPECT_EQ(guest.Get(plain + "/containers/find/").status, 403);

    guest.Post("collect", {{"ec", "launch"}});
    EXPECT_THAT(server.AnalyticsHits(), ElementsAre(ElementsAre(Pair("ec", "launch"))));
}

TEST_F(SchoolWireTest, AnswersMalformedRequestsWithADetail)
{
    // Signed in, because a guest's script run is refused with 401 before its content matters.
    Device pupil(server, demo::PUPIL);
    const std::string events = "scripts/ad67c764e6d542169fc00da0da5c4755/run/";
    // Method, path, body and expected status. The 20,000 open brackets check that deep nesting is
    // answered with an error like any other broken JSON.
    const std::tuple<const char*, std::string, std::string, int> cases[] = {
        {"GET", "nothing/", "a=body", 404},
        {"GET", "containers//", "", 404},
        {"GET", "auth/token/obtain/", "", 405},
        {"POST", "auth/token/obtain/", "", 400},
        {"GET", "containers/find/?colour=red", "", 400},
        {"GET", "containers/find/?=&__gt=1", "", 400},
        {"GET", "containers/find/?limit=-1", "", 400},
        {"GET", "containers/find/?name__regex=(", "", 400},
        {"GET", "containers/find/?last_modified__gt=soon", "", 400},
        {"POST", "containers/", "perm=PUBLIC&name=a&payload={", 400},
        {"POST", "containers/", "perm=PUBLIC&name=a&payload=" + std::string(20'000, '['), 400},
        {"POST", "files/stream_upload/", "bytes", 400},
        {"POST", events, "event=[]", 400},
        {"POST", events, R"(event={"key":"0016_general_buy","uid":"1","parameter":{"uuid":7}})", 400},
        {"BREW", "", "", 400},
    };
    for (const auto& [method, path, body, status] : cases) {
        const auto reply = pupil.Send(method, path, body);
        EXPECT_EQ(reply.status, status) << path;
        EXPECT_THAT(reply.body, StartsWith(R"({"detail":")")) << path;
    }
}

TEST_F(SchoolWireTest, FaultsHitOnlyTheNextMatchingRequests)
{
    // The pattern has a plain space while the request sends %20, so matching works on the decoded
    // text. The request to time/ does not match and uses up neither of the two times.
    server.AddFault({.match = "name=a b", .times = 2, .status = 503});
    EXPECT_EQ(guest.Get("time/").status, 200);
    for (const int status : {503, 503, 200}) {
        EXPECT_EQ(guest.Get("containers/find/?name=a%20b").status, status);
    }
    // Requests that met a fault are logged too: two with 503 and one with 200.
    EXPECT_THAT(server.Requests("name=a b"), SizeIs(3));

    RunCommand(server, {"throttle", "time/", "12"});
    const auto throttled = guest.Get("time/");
    EXPECT_EQ(throttled.status, 429);
    EXPECT_THAT(throttled.body, HasSubstr("Request was throttled. Expected available in 12.0 seconds."));
    EXPECT_THAT(throttled.headers, HasSubstr("Retry-After: 12"));

    RunCommand(server, {"garble"});
    EXPECT_FALSE(TryParseJson(guest.Get("time/").body));

    server.SetHook([](const Request&) { return Response{.status = 418}; });
    EXPECT_EQ(guest.Get("time/").status, 418);
}

TEST_F(SchoolWireTest, AScriptIsDoneBeforeItsRunIsAnswered)
{
    Device pupil(server, demo::PUPIL);
    EXPECT_EQ(guest.Post("scripts/abc/run/", {}).status, 401);
    // The queue id ties the answer, the pushed message and the later status query together.
    const auto queueId = Read<std::string>(pupil.Post("scripts/abc/run/", {}).Parsed(), "queue_id");
    EXPECT_THAT(pupil.Pushed(), ElementsAre("SCRIPT_DONE:" + queueId));

    const auto state = [&](const std::string& id) {
        return pupil.Post("scripts/status/", {{"queue_id", id}}).Parsed();
    };
    EXPECT_EQ(state(queueId), Json({{"info", nullptr},
                                    {"successful", true},
                                    {"failed", false},
                                    {"state", "SUCCESS"},
                                    {"result", nullptr},
                                    {"queue_id", queueId},
                                    {"ready", true}}));
    EXPECT_EQ(state("unknown").at("state"), "PENDING");
}

TEST_F(SchoolWireTest, ControlsMoveTheWindowAndTheVersionAndTellWatchers)
{
    Device pupil(server, demo::PUPIL);
    const Container schedule = server.Get("excel", "server_maintenence_schedule_{47103b5babcc4ed5b9c2b73bb704bd86}");
    // The window starts out in the past: its start plus its duration lies before the server's
    // present time.
    EXPECT_LT(Read<std::int64_t>(schedule.value, "start_date") + Read<int>(schedule.value, "duration"), server.Now());
    // Without this watch the pupil would not be told of the change below.
    pupil.Get("containers/" + schedule.uuid + "/watch/");

    RunCommand(server, {"maintenance", "30", "120"});
    EXPECT_THAT(pupil.Pushed(), ElementsAre("CONTAINER_UPDATED:" + schedule.uuid));
    const Json window = guest.Get("containers/" + schedule.uuid + "/").Parsed().at_pointer("/payload/value");
    // The clock runs on between the command and this line, hence the tolerance of two seconds.
    EXPECT_NEAR(Read<double>(window, "start_date"), server.Now() + 30, 2);
    EXPECT_EQ(window.at("duration"), 120);

    RunCommand(server, {"version", demo::APPLICATION, "9.9"});
    const std::string guestsQuery =
        "containers/find/"
        "?name=gamedata&payload__value__tech_name=orbisk&payload__type=103&perm=PUBLIC_SERVER_SIDE_ONLY";
    const Json entry = guest.Get(guestsQuery).Parsed();
    EXPECT_EQ(entry.at_pointer("/0/payload/value/platforms/android/version"), "9.9");
}

TEST_F(SchoolWireTest, ALostReplyMayOrMayNotHaveBeenApplied)
{
    // Drop loses the request before it takes effect, Withhold only the answer; the client sees 0
    // both times. Drop has to come first: after Withhold the password is changed, and the next
    // pupil could not sign in with the usual one.
    for (const auto& [kind, applied] : {std::pair(Fault::Kind::Drop, false), std::pair(Fault::Kind::Withhold, true)}) {
        Device pupil(server, demo::PUPIL);
        // Added after the pupil has signed in, or the fault would hit the sign-in instead.
        server.AddFault({.kind = kind});
        EXPECT_EQ(
            pupil.Post("auth/password/change/", {{"new_password1", "changed"}, {"new_password2", "changed"}}).status,
            0);
        EXPECT_EQ(server.HasPassword(demo::PUPIL, "changed"), applied);
    }
}

TEST_F(SchoolWireTest, AHungRequestEndsOnReleaseOrStop)
{
    // Get blocks, so it runs on a thread of its own while this one ends the hang by the given
    // member function.
    const auto hangUntil = [&](void (SchoolServer::*end)()) {
        server.AddFault({.kind = Fault::Kind::Hang});
        int status = -1;
        std::jthread caller([&] { status = guest.Get("time/").status; });
        // Ending the hang before the request has arrived would release nothing and leave the
        // caller waiting.
        while (server.HungCount() == 0) {
            std::this_thread::yield();
        }
        (server.*end)();
        // The join makes `status` safe to read here; until then the other thread may still write
        // it.
        caller.join();
        return status;
    };
    EXPECT_EQ(hangUntil(&SchoolServer::ReleaseHung), 200);
    EXPECT_EQ(hangUntil(&SchoolServer::Stop), 0);
    EXPECT_EQ(guest.Get("time/").status, 0);
    server.Resume();
    EXPECT_EQ(guest.Get("time/").status, 200);
}

TEST_F(SchoolWireTest, HoldsPushesUntilTheDeviceSubscribesAndEndsThemAtLogout)
{
    Device pupil(server, demo::PUPIL);
    // Sent before the pupil subscribes, which happens in the first call of Pushed; the message
    // must be held until then.
    pupil.Event("0001_general_login", JsonObject(), "first");
    EXPECT_THAT(pupil.Pushed(),
                ElementsAre(MatchesRegex(R"(SCRIPT_MSG:\{"uuid":"[0-9a-f]{32}","key":"0000_event_handled",)"
                                         R"("value":\{"sv":0,"uuid":"first"\}\})")));
    pupil.Event("0002_general_logout", JsonObject());
    server.SetBalance(demo::PUPIL, "DMD", 5);
    // Other messages may still arrive, so only the container update is ruled out.
    EXPECT_THAT(pupil.Pushed(), Not(testing::Contains(StartsWith("CONTAINER_UPDATED"))));
}

} // namespace
} // namespace orbisk::school
