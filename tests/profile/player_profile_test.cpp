/*
 * Checks how a player's profile loads, fails, is aborted and is dropped, against a school server
 * that can hold back or spoil chosen answers. Most tests sign in, start a load through RunLoad or
 * LoadUpTo, and then compare the shared list of events, where each callback leaves its name, with
 * the expected order. A fault has to be set before the load that it should meet, and a request
 * held back stays open until ReleaseHung. The rest cover the helpers, the loading switches and the
 * profiles of other users.
 */
#include "connection/servers/server_selector.h"
#include "core/threads/threads_manager.h"
#include "data/player/educational_profile.h"
#include "data/player/loading_settings.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "data/player/public_items.h"
#include "data/schools/school_tables.h"
#include "platform/errors.h"
#include "platform/text/format.h"
#include "profile/player/enemy_profile.h"
#include "profile/user_data/user_public_data.h"
#include "support/profile/profile_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
namespace demo = school::demo;
using Kind = school::Fault::Kind;
using Texts = std::vector<std::string>;

class PlayerProfileTest : public ProfileTest {
public:
    PlayerProfileTest() : ProfileTest(school::Seed::Minimal) {}

    // Only begins the load; the outcome lands in the events later.
    void StartLoad() { Profile().Load(Record("success"), Record("fail")); }

    /// The outcomes that a staged load reports.
    Texts RunLoad()
    {
        // Cleared first, so the returned list belongs to this load alone. Settle after the end
        // lets a wrong second report show up in it.
        events.clear();
        StartLoad();
        EXPECT_TRUE(RunUntil([&] { return !Profile().IsLoading(); }));
        Settle();
        return events;
    }

    /// Returns when the server holds the request back.
    void LoadUpTo(const char* request)
    {
        // The fault is in place before the load starts, or the request could slip past it. When
        // this returns, the load is stopped halfway and stays so until the test releases the
        // request or ends the load.
        Server().AddFault({.kind = Kind::Hang, .match = request});
        StartLoad();
        ASSERT_TRUE(RunUntil([&] { return Server().HungCount() == 1; }));
    }

    Loaded<IPlayerProfile> Record(const char* name)
    {
        // The handler keeps the pointer, not a copy of the text, so the name must outlive it;
        // string literals do.
        return {this, [this, name] { events.emplace_back(name); }};
    }

    // The cast is to a reference, so settings of another type throw here instead of giving null.
    UserDataLoadingSettings& Switches() { return dynamic_cast<UserDataLoadingSettings&>(*Profile().GetSettings()); }

    Texts events;
};

TEST_F(PlayerProfileTest, LoadsInStagesAndReportsOnce)
{
    SignIn();
    Profile().OnLoadingStarted.Add(Record("started"));
    Profile().OnLoadingProgress.Add(this, [&] { events.push_back(Format("{0}", Profile().Progress01())); });
    StartLoad();
    // A load asked for while one is running joins it: there is no second "started", and its
    // callback is called after that of the first.
    Profile().Load(Record("joined"), Record("joined fail"));
    ASSERT_TRUE(RunUntil([&] { return !Profile().IsLoading(); }));
    Settle();

    // Progress moves in steps of a fifth, and the last one, 1, comes after the callers have been
    // told of success.
    EXPECT_EQ(events, (Texts{"started", "0.2", "0.4", "0.6", "0.8", "success", "joined", "1"}));
    const auto pupil = Profile().PupilInfo();
    ASSERT_TRUE(pupil);
    EXPECT_EQ(pupil->SchoolName(), "Sunflower School");
    EXPECT_EQ(pupil->GetGroupName("en"), "6-A");
    EXPECT_EQ(pupil->CurrentPeriod(), demo::GROUP_PERIOD);
    // These two are not part of the usual staged load, so a finished load says nothing about them.
    EXPECT_FALSE(Public().Level()->IsReady());
    EXPECT_FALSE(Private().DoneTasks()->IsReady());

    Server().ClearLogs();
    // A profile that is ready reports success again without sending a single request.
    EXPECT_EQ(RunLoad(), Texts{"success"});
    EXPECT_TRUE(Server().Requests().empty());
}

TEST_F(PlayerProfileTest, AnyFailedPartFailsTheLoadOnceAndTheNextLoadMendsIt)
{
    for (const char* part : {"0004_experience", "payload__type=29", demo::SCHOOL, "8013_money_accounts"}) {
        SCOPED_TRACE(part);
        SignIn();
        Server().ClearLogs();
        // The answer is spoiled each time, so asking again could not hide the failure.
        Server().AddFault({.kind = Kind::Garble, .match = part, .times = school::Fault::ALWAYS});
        EXPECT_EQ(RunLoad(), Texts{"fail"});
        // An answer that cannot be read is not asked for again within the same load.
        EXPECT_EQ(Server().Requests(part).size(), 1);
        // What came before the failure stays, and the next load can build on it.
        EXPECT_TRUE(Public().Credentials()->IsReady());
        Log().TakeExceptions();

        Server().ClearFaults();
        EXPECT_EQ(RunLoad(), Texts{"success"});
        // The log spans both loads, so the library was fetched once in all, whichever part had
        // failed.
        EXPECT_EQ(Server().Requests("8015_library").size(), 1);
        SignOut();
    }
}

TEST_F(PlayerProfileTest, TheSetEndsWhenTheCharacterIsLastAndFallsBack)
{
    SignIn();
    // With the container gone from the server, the request for it will find nothing, and the
    // profile has to fall back.
    Server().Remove(Server().Get(demo::PUPIL, "character_config").uuid);
    LoadUpTo("character_config");
    // The other parts end while the character is still held back, which makes it the last of the
    // set and the one that must complete it.
    ASSERT_TRUE(RunUntil([&] { return Public().VellacadsData()->IsReady() && Public().Avatar()->IsReady(); }));
    Server().ReleaseHung();
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, Texts{"success"});
}

TEST_F(PlayerProfileTest, APartThatReloadsByItselfDoesNotHoldItsSetBack)
{
    SignIn();
    // The held votes keep the set open, which leaves time to change how the server answers for a
    // part that is already ready.
    LoadUpTo("0027_votes");
    const auto experience = Public().Experience();
    ASSERT_TRUE(RunUntil([&] { return experience->IsReady(); }));
    // From here on each request for the experience gets status 500. The path is copied into the
    // hook, because the hook lives on after this statement.
    Server().SetHook([path = Server().Get(demo::PUPIL, "0004_experience").uuid](const school::Request& request) {
        return school::Fault{.match = path}.Matches(request) ? std::optional(school::Response{.status = 500})
                                                             : std::nullopt;
    });
    // Placed ahead of the handlers already there, so the experience is loading again by the time
    // the set hears that the votes are in.
    Public().VotesData()->OnLoaded.AddFirst({this, [&] { experience->Load(); }});
    Server().ReleaseHung();
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    // The experience had already counted as ended, so neither its new load nor the failure of that
    // load changes the outcome.
    EXPECT_EQ(events, Texts{"success"});
}

TEST_F(PlayerProfileTest, AnEndedSessionLeavesNothingOfItsUser)
{
    // A logout and a broken session must leave the same state, so both go through the same steps.
    const std::function<void()> endings[] = {[&] { GetAuth().Logout(); }, [&] { GetAuth().BreakSession(); }};
    for (const auto& endSession : endings) {
        events.clear();
        SignIn(demo::PUPIL);
        // Kept by the test, because the profile lets go of it when the session ends, and its
        // disposal is checked afterwards.
        const auto credentials = Public().Credentials();
        LoadUpTo("8001_tasks");
        endSession();
        ASSERT_TRUE(RunUntil([&] { return !Profile().Username(); }));
        // The answer of the ended session arrives only now, and it must neither bring data back
        // nor report anything.
        Server().ReleaseHung();
        Settle();
        // Neither success nor failure is told: the load belonged to a user who has gone.
        EXPECT_EQ(events, Texts());
        EXPECT_TRUE(credentials->IsDisposed());
        EXPECT_FALSE(Profile().PrivateData() || Profile().PupilInfo() || Public().Avatar() || Profile().IsLoading());

        SignIn(demo::NEW_PUPIL);
        // The next user loads in full, and the names below are the new user's, not those of the
        // session before.
        EXPECT_EQ(RunLoad(), Texts{"success"});
        EXPECT_EQ(Public().Credentials()->FirstName(), "Taras");
        EXPECT_EQ(Private().Credentials()->Email(), "taras@school.example");
        SignOut();
    }
}

TEST_F(PlayerProfileTest, AnAbortedLoadGoesNoFurtherAndReportsNothing)
{
    SignIn();
    // With no load running there is nothing to abort, and the result says so.
    EXPECT_FALSE(Profile().Abort());
    LoadUpTo("0027_votes");
    EXPECT_TRUE(Profile().Abort());
    EXPECT_FALSE(Profile().IsLoading());
    Server().ReleaseHung();
    Settle();
    EXPECT_EQ(events, Texts());
    // The items are asked for after the votes, so the aborted load must not have got that far,
    // even once the votes were released.
    EXPECT_TRUE(Server().Requests("8000_items").empty());
    EXPECT_EQ(RunLoad(), Texts{"success"});
}

TEST_F(PlayerProfileTest, OnlyTheSignedInUserCanBeSet)
{
    SignIn();
    const auto data = Profile().PublicData();
    EXPECT_THROW(Profile().SetUsername(demo::TEACHER), InvalidOperationError);
    Profile().SetUsername(demo::PUPIL);
    // Setting the name already in use changes nothing: the same data object stays.
    EXPECT_EQ(Profile().PublicData(), data);
}

TEST_F(PlayerProfileTest, APupilOfAnotherSchoolLoadsWithoutADuty)
{
    SignIn(demo::OUTSIDER);
    EXPECT_EQ(RunLoad(), Texts{"success"});
    // The lack of a duty at this school is not a failure; there is just no pupil info.
    EXPECT_FALSE(Profile().PupilInfo());
}

TEST_F(PlayerProfileTest, ADutySelectionThatCannotBeMadeFailsTheLoad)
{
    SignIn();
    // A sleeping thread takes the name that the duty selection uses for its own, so the selection
    // cannot be made. The sleep ends early when a stop is asked for.
    ThreadsManager::Instance().Start([](std::stop_token stop) { Sleep(1h, stop); },
                                     DutySelection::SELECT_SCHOOL_THREAD_NAME);
    EXPECT_EQ(RunLoad(), Texts{"fail"});
    Log().TakeExceptions();
    SignOut();

    SignIn();
    // This time it is the server's user data that is emptied, a second way for the selection to
    // fail.
    ServerSelector::Instance().Current().Userdata().SetRawCopy(JsonObject());
    EXPECT_EQ(RunLoad(), Texts{"fail"});
}

TEST_F(PlayerProfileTest, SwitchedOffPartsAreNotAskedFor)
{
    // The switches are set before the load reads them; the associated school is on by default and
    // the done tasks are off.
    Switches().SetEnabled(UserDataPart::AssociatedSchoolData, false);
    Switches().SetEnabled(UserDataPart::DoneTasks, true);
    SignIn();
    EXPECT_EQ(RunLoad(), Texts{"success"});
    EXPECT_TRUE(Server().Requests("payload__type=29").empty());
    // The pupil info is built from the school's data, so without that part there is none, and the
    // load still succeeds.
    EXPECT_FALSE(Profile().PupilInfo());
    EXPECT_TRUE(Private().DoneTasks()->IsReady());

    GeneralDataLoadingSettings general;
    general.SetEnabled(GeneralDataPart::Curriculums, true);
    // Curriculums need the subjects, so turning them on turns the subjects on as well, and turning
    // the subjects off takes the curriculums with them.
    EXPECT_TRUE(general.IsStudySubjectsDataLoadingEnabled());
    general.SetEnabled(GeneralDataPart::StudySubjectsData, false);
    EXPECT_FALSE(general.IsCurriculumsLoadingEnabled());
}

TEST_F(PlayerProfileTest, APublicSetDecidesBeforeItAsksForTheVotesAndTheirEndTellsItAgain)
{
    // Leaves the votes as the one part switched on, so no other request can delay the outcome.
    struct OnlyVotes final : IUserDataLoadingSettings {
        bool IsEnabled(UserDataPart part) const override { return part == UserDataPart::VotesData; }
    };
    SignIn();
    const auto data = Make<UserPublicData>(demo::PUPIL, std::make_shared<OnlyVotes>());
    int completions = 0;
    // This handler belongs to the set and can be called more than once, unlike the callbacks given
    // to Load.
    data->OnUserPublicDataLoaded = {this, [&] { ++completions; }};
    data->Load({this, [&] { events.emplace_back("success"); }}, {this, [&] { events.emplace_back("fail"); }});

    // Success is told within the call to Load, before an answer could come, and the set counts as
    // ready while its votes are still loading.
    EXPECT_EQ(events, Texts{"success"});
    EXPECT_TRUE(data->IsReady());
    EXPECT_TRUE(data->VotesData()->IsLoading());
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(RunUntil([&] { return data->VotesData()->IsReady(); }));
    // The end of the votes completes the set a second time, but the caller of Load is not told
    // again.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(events, Texts{"success"});
    EXPECT_TRUE(data->IsReady());
}

TEST_F(PlayerProfileTest, TheQuickLoadReportsOnceAllThreeTablesHaveEnded)
{
    SignIn();
    Server().AddFault({.match = "8001_tasks"});
    for (int call = 0; call < 2; ++call) {
        Private().LoadVistal({this, [&] { events.emplace_back("success"); }},
                             {this, [&] {
                                  events.emplace_back("fail");
                                  // The failure of the tasks must wait for the other two tables,
                                  // so both are ready when it is told.
                                  EXPECT_TRUE(Private().DoneTasks()->IsReady() && Private().MoneyAccounts()->IsReady());
                              }});
        Settle();
    }
    // Two calls leave a single report between them.
    EXPECT_EQ(events, Texts{"fail"});
}

TEST_F(PlayerProfileTest, TheHelpersStartWhatIsIdleAndTellUnknownFromNo)
{
    EXPECT_FALSE(ProfileHelper::EnsureMoneyAccountsReady());
    EXPECT_TRUE(ProfileHelper::EnsureMaintenanceReady());
    // The balance is set before the sign-in, so the first load of the accounts already brings 75.
    Server().SetBalance(demo::PUPIL, "DMD", 75);
    SignIn();

    // An empty result means that ownership is not known yet; after the data has come, the same
    // question gives a plain false.
    EXPECT_EQ(ProfileHelper::CheckOwnItem("hat", true), std::nullopt);
    EXPECT_TRUE(Log().Contains("EnsureDownloadableExistsAndIsReady: IPlayerPrivateData is UNREADY, but LOADING"));
    Settle();
    EXPECT_EQ(ProfileHelper::CheckOwnItem("hat"), false);

    // An account that has not loaded reads as 0, so this number alone does not tell an empty
    // account from an unknown one.
    EXPECT_EQ(ProfileHelper::GetCurrencyAmountInAccount(CurrencyInfo::DMD()), 0);
    // The test itself never calls Load here; the helpers have started it.
    ASSERT_TRUE(RunUntil([&] { return Profile().IsReady(); }));
    EXPECT_EQ(ProfileHelper::GetCurrencyAmountInAccount(CurrencyInfo::DMD()), 75);
    EXPECT_TRUE(ProfileHelper::FoundSchInCurrencies());
    EXPECT_FALSE(ProfileHelper::IsCurrencyPresent(CurrencyInfo::EUR()));
}

/// A push has the pupil's info asked for again: until the answer comes, what is made meanwhile (the period filter's
/// "Year 6") still knows the level, and the answer brings the new one.
TEST_F(PlayerProfileTest, ThePupilsLevelIsKnownWhileTheInfoLoadsAgain)
{
    // With nobody signed in the level is 0.
    EXPECT_EQ(ProfileHelper::PupilLevel(), 0);
    SignIn();
    ASSERT_EQ(RunLoad(), Texts{"success"});
    const std::string info = Server().Get(demo::PUPIL, "index_container").uuid;
    // The expected level is read from the server's own container, so the test does not depend on
    // the number that the seed holds.
    const int level = static_cast<int>(Server().Get(info).value.at_pointer("/info/level").to_number<int>());
    ASSERT_GT(level, 0);
    ASSERT_EQ(ProfileHelper::PupilLevel(), level);

    // Set before the edit, because the edit makes the client ask for the info at once.
    Server().AddFault({.kind = Kind::Hang, .match = info});
    Server().Edit(info,
                  [&](school::Container& index) { index.value.as_object()["info"].as_object()["level"] = level + 1; });
    ASSERT_TRUE(RunUntil([&] { return Server().HungCount() == 1; }));
    ASSERT_TRUE(Public().IndexedInfo()->IsLoading());
    // The info is not ready at this moment, and still the old level is given, not 0.
    EXPECT_EQ(ProfileHelper::PupilLevel(), level);

    Server().ReleaseHung();
    ASSERT_TRUE(RunUntil([&] { return Public().IndexedInfo()->IsReady(); }));
    EXPECT_EQ(ProfileHelper::PupilLevel(), level + 1);
}

TEST_F(PlayerProfileTest, OtherUsersAndTheGeneralDataLastUntilTheServerChanges)
{
    const auto sofia = EnemyProfile::GetProfile(demo::CLASSMATE);
    sofia->Load(Record("aborted"), Record("aborted"));
    EXPECT_TRUE(sofia->Abort());
    sofia->Load(Record("success"), Record("fail"));
    // Another user's profile does not let a second caller join: neither of its callbacks is
    // called, unlike on the player's own profile.
    sofia->Load(Record("dropped"), Record("dropped"));
    Settle();
    EXPECT_EQ(events, Texts{"success"});
    EXPECT_EQ(sofia->PublicData()->IndexedInfo()->FirstName(), "Sofia");
    // The profile is kept by user name, so a later call finds the same object with its data.
    EXPECT_EQ(EnemyProfile::GetProfile(demo::CLASSMATE), sofia);

    const auto general = Profile().GeneralData();
    ServerInfo other;
    // The address is that of the same server under another name, so it is the selection alone that
    // replaces the profiles and the general data.
    other.Host = "localhost:" + std::to_string(Server().Port());
    other.Name = "other";
    ServerSelector::Instance().AddServer(other);
    ASSERT_TRUE(ServerSelector::Instance().Select("other"));
    EXPECT_NE(EnemyProfile::GetProfile(demo::CLASSMATE), sofia);
    EXPECT_NE(Profile().GeneralData(), general);
}

} // namespace
} // namespace orbisk::test
