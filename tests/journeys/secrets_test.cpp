// A pupil's visit at the most verbose log level leaves no password or token where others could read it: not in the
// log, and not in any file of the application that is open to other users of the computer.

#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "school_server/demo/demo.h"

#include <filesystem>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;

bool OthersMayRead(const fs::path& file)
{
    const fs::perms perms = fs::status(file).permissions();
    return (perms & (fs::perms::group_read | fs::perms::others_read)) != fs::perms::none;
}

TEST_F(Journey, NoPasswordOrTokenReachesTheLogOrAFileThatOthersMayRead)
{
    qel3::Debugger::SetLevel(qel3::Debugger::LevelType::DeepLog);
    LaunchToLoginForm();
    SignInOnTheForm(school::demo::PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const std::string token = qel3::Auth::Instance().Token();
    ASSERT_FALSE(token.empty());

    for (const char* entry : {"ReportCard", "Tasks", "Shop", "Games"}) {
        Click("BannerTopPanel/Profile");
        ASSERT_TRUE(WaitForShown(std::string("ProfilePanel/") + entry));
        RunFor(0.3s);
        Click(std::string("ProfilePanel/") + entry);
        ASSERT_TRUE(WaitForHidden("ProfilePanel"));
        RunFor(1s);
    }
    BannerManager::Instance()->SaveCurrentSession();
    ASSERT_TRUE(fs::exists(SessionFile()));

    ASSERT_NO_FATAL_FAILURE(SignOutFromTheMenu());

    const std::string log = Log().Text();
    ASSERT_THAT(log, testing::HasSubstr(school::demo::PUPIL)) << "the log was not recorded";
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(school::demo::PASSWORD)));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(token)));

    int readable = 0;
    for (const fs::path& folder :
         {AppPaths::Instance().Data(), AppPaths::Instance().Cache(), AppPaths::Instance().Config()}) {
        if (!fs::exists(folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !OthersMayRead(entry.path()))
                continue;
            ++readable;
            const std::string content = ReadFile(entry.path());
            EXPECT_THAT(content, testing::Not(testing::HasSubstr(school::demo::PASSWORD))) << entry.path();
            EXPECT_THAT(content, testing::Not(testing::HasSubstr(token))) << entry.path();
        }
    }
    EXPECT_GT(readable, 0) << "no file was looked at";
}

} // namespace
} // namespace orbisk::test
