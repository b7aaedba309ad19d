#pragma once

#include "data/player/player_private_data.h"
#include "data/player/player_public_data.h"
#include "profile/player/qel3_player_profile.h"
#include "support/service/service_test.h"

namespace orbisk::test {

/// A service test with every service tier open, and so with the real factory and the real profile.
///
///     TEST_F(WalletTest, ...) { SignInAndLoad(); EXPECT_EQ(Private().MoneyAccounts()->Count(), 2); }
class ProfileTest : public ServiceTest {
public:
    explicit ProfileTest(school::Seed seed = school::Seed::Demo) : ServiceTest(seed) {}

    qel3::QEL3PlayerProfile& Profile() { return qel3::QEL3PlayerProfile::Instance(); }
    /// The sets of the current user, which must exist.
    qel3::IPlayerPublicData& Public() { return *Profile().PublicData(); }
    qel3::IPlayerPrivateData& Private() { return *Profile().PrivateData(); }

    qel3::IServerMaintenanceSchedule& Schedule() override;

    /// Signs in and runs the staged load. Throws if either fails, which ends the test.
    void SignInAndLoad(const std::string& login = school::demo::PUPIL);

protected:
    void ProvideServices() override;
};

} // namespace orbisk::test
