/*
 * Runs the client inside the test against a school server that the fixture owns. Opening has two
 * halves: the constructor points the client at the server and opens the connection, and `SetUp`
 * provides services, selects a server and loads the schedule. `ProvideServices` is virtual, so it
 * has to wait until the derived fixture is constructed. The waiting calls run frames until a
 * condition holds, and `Require` turns a failed wait into an exception.
 */
#include "support/service/service_test.h"

#include "connection/connection.h"
#include "connection/servers/server_selector.h"
#include "connection/time/server_time_state.h"
#include "platform/http/http_client.h"
#include "support/service/client_settings.h"

namespace orbisk::test {
namespace {

using namespace qel3;

// `step` finishes the sentence, as in "The test could not sign out".
void Require(bool condition, const std::string& step)
{
    if (!condition)
        throw std::runtime_error("The test could not " + step);
}

} // namespace

ServiceTest::ServiceTest(school::Seed seed) : m_server({.seed = seed})
{
    OpenClient();
}

IServerMaintenanceSchedule& ServiceTest::Schedule()
{
    // In the runtime scope, so that it ends with the client.
    if (!Runtime::Find<IServerMaintenanceSchedule>()) {
        // One object serves both interfaces, so whoever asks for either sees the same state. Later
        // calls find it and make nothing.
        const auto schedule = Make<ServerMaintenanceSchedule>(ServerTimeState::Shared());
        Runtime::Provide<IServerMaintenanceSchedule>(schedule);
        Runtime::Provide<IMaintenanceState>(schedule);
    }
    return Runtime::Get<IServerMaintenanceSchedule>();
}

void ServiceTest::SignIn(const std::string& login, const std::string& password)
{
    const Owner listener;
    std::optional<bool> succeeded;
    // Both handlers are in place before `Login`, so even an immediate answer is noticed. The
    // optional stays empty until one of them runs; a wait that ends without an answer stops at the
    // `&&`, before the empty optional is read.
    GetAuth().OnLoggedIn.Add(&listener, [&] { succeeded = true; });
    GetAuth().OnLoginingFailed.Add(&listener, [&] { succeeded = false; });
    GetAuth().Login(login, password);
    Require(RunUntil([&] { return succeeded.has_value(); }) && *succeeded, "sign in as " + login);
    Settle();
}

void ServiceTest::SignOut()
{
    const Owner listener;
    bool hasEnded = false;
    GetAuth().OnLogout.Add(&listener, [&] { hasEnded = true; });
    GetAuth().Logout();
    Require(RunUntil([&] { return hasEnded; }), "sign out");
    Settle();
}

bool ServiceTest::Load(IDownloadable<>& item)
{
    item.Load();
    // A failed load also stops loading, so the end of the wait alone does not mean success.
    return RunUntil([&] { return !item.IsLoading(); }) && item.IsReady();
}

void ServiceTest::Settle()
{
    // Each frame may send what the answers of the one before have led to.
    const auto isIdle = [] { return HttpClient::Instance().PendingCount() == 0; };
    // If the extra frame sends a follow-up request, the count is no longer 0 and the wait starts
    // over; it ends after a frame that leaves nothing pending.
    do {
        Require(RunUntil(isIdle), "wait for the requests in flight");
        Step();
    } while (!isIdle());
}

void ServiceTest::RestartClient()
{
    // Repeats both halves of the opening by hand, since the test framework calls `SetUp` just once
    // per test. `Bridge()` refers to a new object afterwards.
    RestartRuntime();
    OpenClient();
    StartClient();
}

void ServiceTest::SetUp()
{
    StartClient();
}

void ServiceTest::OpenClient()
{
    PointClientAt(m_server);
    m_bridge = FakePackageBridge::Install();
    OpenConnection();
}

void ServiceTest::StartClient()
{
    ProvideServices();
    ServerSelector& selector = ServerSelector::Instance();
    selector.InitExperiment();
    selector.Select(selector.Servers()[0]);
    Require(Load(Schedule()), "load the maintenance schedule");
}

} // namespace orbisk::test
