// The pages that stay open while somebody signs in or out: each shows what the pupil now signed in would see on a
// page opened afresh, never the guest's figures nor those of the pupil before.

#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "scene/widgets/label.h"
#include "school_server/demo/demo.h"

#include <map>

namespace orbisk::test {
namespace {

namespace demo = school::demo;

class ChangeOfPupil : public Journey {
protected:
    /// What each card of the catalogue page says: its entry's name, then the experience and money figures.
    std::map<std::string, std::string> CardFigures()
    {
        std::map<std::string, std::string> figures;
        for (const Ref<GameItemBase>& cell : Find<GamesViewPanelUI>("GamesViewPanel").GetObjList()) {
            if (!cell || !cell->Object().IsActive() || !cell->GamePreviewInfo())
                continue;
            const std::string money = cell->m_money_badge->IsActive() ? cell->m_game_money_Label->Text() : "";
            figures[cell->GamePreviewInfo()->GameInfo()->TechnicalName()] =
                cell->m_game_exp_Label->Text() + " " + money;
        }
        return figures;
    }

    /// The figures once the page has been filled.
    std::map<std::string, std::string> SettledCardFigures()
    {
        EXPECT_TRUE(WaitForShown("GamesViewPanel"));
        EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
        EXPECT_TRUE(WaitUntil([&] { return !CardFigures().empty(); }));
        RunFor(1s);
        return CardFigures();
    }

    /// The same page opened from the menu, as the pupil would to see it afresh.
    std::map<std::string, std::string> FiguresOfAFreshPage(std::string_view entry)
    {
        EXPECT_NO_FATAL_FAILURE(OpenFromTheMenu(entry));
        return SettledCardFigures();
    }

    void SignInWithThePageOpen(std::string_view name)
    {
        ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
        SignInOnTheForm(name);
        ASSERT_TRUE(WaitForHidden("LoginPanel"));
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }

    /// The school ends the session: the next refresh of the token, within the hour, is refused.
    void SessionEndedByTheSchool(std::string_view name)
    {
        Server().RevokeTokens(std::string(name));
        RunFor(std::chrono::hours(1), 5s);
        ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    }
};

TEST_F(ChangeOfPupil, TheCataloguePageLeftOpenThroughASignInShowsThePupilsFigures)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    const auto guest = SettledCardFigures();

    ASSERT_NO_FATAL_FAILURE(SignInWithThePageOpen(demo::PUPIL));
    const auto leftOpen = SettledCardFigures();
    Screenshot("change_of_pupil_games_after_sign_in");
    const auto fresh = FiguresOfAFreshPage("Games");
    EXPECT_NE(fresh, guest) << "the pupil's figures are those of a guest, so this shows nothing";
    EXPECT_EQ(leftOpen, fresh);
}

TEST_F(ChangeOfPupil, AGamesDetailsLeftOpenThroughASignInOfferItsTasks)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0001"));
    Click("GamesViewPanel/Table/0001");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Name"));
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("DescriptionGameInfoPanel/Quests")) << "a guest has no tasks";

    ASSERT_NO_FATAL_FAILURE(SignInWithThePageOpen(demo::PUPIL));
    EXPECT_TRUE(IsShown("DescriptionGameInfoPanel/Name"));
    EXPECT_TRUE(WaitForShown("DescriptionGameInfoPanel/Quests"));
}

TEST_F(ChangeOfPupil, AfterTheSchoolEndsASessionTheOpenPagesShowAGuestAndThenTheNextPupil)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    const auto guest = SettledCardFigures();
    ASSERT_NO_FATAL_FAILURE(SignInWithThePageOpen(demo::PUPIL));
    const auto pupil = SettledCardFigures();

    // The shop shows what she owns; it gives way to the catalogue as a guest sees it.
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Shop"));
    ASSERT_TRUE(WaitForShown("ShopPanel"));
    ASSERT_NO_FATAL_FAILURE(SessionEndedByTheSchool(demo::PUPIL));
    EXPECT_TRUE(WaitForHidden("ShopPanel"));
    EXPECT_EQ(SettledCardFigures(), guest);

    ASSERT_NO_FATAL_FAILURE(SignInWithThePageOpen(demo::NEW_PUPIL));
    const auto leftOpen = SettledCardFigures();
    const auto fresh = FiguresOfAFreshPage("Games");
    EXPECT_NE(fresh, pupil) << "both pupils have the same figures, so this shows nothing";
    EXPECT_EQ(leftOpen, fresh);
}

TEST_F(ChangeOfPupil, ARewardOfAPupilWhoseSessionTheSchoolEndedIsNotOfferedToTheNext)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    SignInOnTheForm(demo::CLASSMATE);
    ASSERT_TRUE(WaitForShown("UserMessagePanel/Ok"));
    RunFor(10s);
    Click("UserMessagePanel/Ok");
    ASSERT_TRUE(WaitForShown("RewardPanel/Ok"));
    ASSERT_NO_FATAL_FAILURE(SessionEndedByTheSchool(demo::CLASSMATE));
    EXPECT_TRUE(WaitForHidden("RewardPanel"));

    ASSERT_NO_FATAL_FAILURE(SignInWithThePageOpen(demo::PUPIL));
    // The rewards are offered some seconds after the loads.
    RunFor(10s);
    EXPECT_FALSE(IsShown("RewardPanel")) << "the pupil is offered her classmate's reward";
}

} // namespace
} // namespace orbisk::test
