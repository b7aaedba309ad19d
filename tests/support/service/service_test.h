#pragma once

#include "connection/maintenance/maintenance_schedule.h"
#include "core/service/auth.h"
#include "school_server/school_server.h"
#include "support/fake_package_bridge.h"
#include "support/runtime_test.h"

namespace orbisk::test {

/// The real client against a school server of its own, over loopback TLS and ZeroMQ.
///
///     TEST_F(ShopTest, ...) { SignIn(); ASSERT_TRUE(Load(*goods)); Server().SetBalance(...); }
///
/// A test begins with the server selected and the maintenance schedule loaded, and nobody signed in. The client's clock
/// is the stepped one, so its timers and re-sends wait until the test lets time pass; the server's is real.
class ServiceTest : public RuntimeTest {
public:
    /// The minimal seed starts fastest; pass `school::Seed::Demo` for the whole demo school.
    explicit ServiceTest(school::Seed seed = school::Seed::Minimal);

    school::SchoolServer& Server() { return m_server; }
    FakePackageBridge& Bridge() { return *m_bridge; }
    qel3::IAuth& GetAuth() { return qel3::Auth::Instance(); }
    /// The schedule that the request gate asks.
    virtual qel3::IServerMaintenanceSchedule& Schedule();

    /// These wait for the outcome, and throw if it is not a success, which ends the test.
    void SignIn(const std::string& login = school::demo::PUPIL, const std::string& password = school::demo::PASSWORD);
    void SignOut();

    /// Loads, waits for the end of the load, and tells whether the item is ready.
    [[nodiscard]] bool Load(qel3::IDownloadable<>& item);
    /// Runs frames until no request is in flight. No time passes.
    void Settle();

    /// Ends the client and starts it again over the same folders. The server goes on.
    void RestartClient();

protected:
    /// Calls `StartClient`. Override it with nothing to begin with no server selected.
    void SetUp() override;

    /// Gives a fresh runtime the higher tiers' services. The connection is open, and no server is selected yet.
    virtual void ProvideServices() {}
    void StartClient();

private:
    void OpenClient();

    school::SchoolServer m_server;
    std::shared_ptr<FakePackageBridge> m_bridge;
};

} // namespace orbisk::test
