/*
 * Puts the real services and profile under a service test: ProvideServices opens them, and
 * SignInAndLoad signs in first, then loads the profile and lets it settle.
 */
#include "support/profile/profile_test.h"

#include "data/player/player_general_data.h"
#include "profile/services.h"

namespace orbisk::test {

qel3::IServerMaintenanceSchedule& ProfileTest::Schedule()
{
    return *Profile().GeneralData()->MaintenanceSchedule();
}

void ProfileTest::SignInAndLoad(const std::string& login)
{
    SignIn(login);
    if (!Load(Profile()))
        throw std::runtime_error("The test could not load the profile of " + login);
    Settle();
}

void ProfileTest::ProvideServices()
{
    qel3::OpenServices();
}

} // namespace orbisk::test
