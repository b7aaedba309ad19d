#include "connection/maintenance/maintenance_schedule.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/storage/app_paths.h"
#include "school_server/demo/demo.h"

#include <filesystem>

namespace orbisk::test {
namespace {

namespace demo = school::demo;

class AccountsJourney : public Journey {
protected:
    void OpenLoginForm()
    {
        Launch();
        // The session flow loads the schedule at start; a sign-in is refused without it.
        const auto schedule = qel3::PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
        if (!schedule->IsReady() && !schedule->IsLoading())
            schedule->Load();
        ASSERT_TRUE(WaitUntil([&] { return schedule->IsReady(); }));
        ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        Click("BannerTopPanel/Login");
        ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
        RunFor(0.5s);
    }

    void SignInOnTheForm(std::string_view name)
    {
        TypeInto("LoginPanel/Name", name);
        TypeInto("LoginPanel/Password", demo::PASSWORD);
        Click("LoginPanel/SignIn");
    }
};

TEST_F(AccountsJourney, APupilSignsInOnTheHubsFormAndIsWelcomed)
{
    OpenLoginForm();
    Screenshot("accounts_login_landscape");
    TypeInto("LoginPanel/Name", "Olena");
    Click("LoginPanel/SignIn");
    EXPECT_TRUE(WaitForText("Почни з латинської літери"));
    Screenshot("accounts_login_error");

    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    ASSERT_TRUE(WaitForText("Привіт, olena!"));
    Screenshot("accounts_welcome");
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    EXPECT_TRUE(std::filesystem::exists(AppPaths::Instance().Data() / "session.json"));
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
}

TEST_F(AccountsJourney, APupilOfAnotherSchoolIsRefusedBeforeAnyTokenRequest)
{
    OpenLoginForm();
    SignInOnTheForm(demo::OUTSIDER);
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(IsShown("LoginPanel"));
    EXPECT_EQ(Server().Requests("auth/token/obtain").size(), 0U);
}

TEST_F(AccountsJourney, TheFormsLookRightInPortrait)
{
    Resize(720, 1280);
    OpenLoginForm();
    Screenshot("accounts_login_portrait");
    Click("LoginPanel/Register");
    ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));
    RunFor(0.5s);
    Screenshot("accounts_registration_portrait");
    Resize(1280, 720);
    RunFor(0.5s);
    Screenshot("accounts_registration_landscape");
}

} // namespace
} // namespace orbisk::test
