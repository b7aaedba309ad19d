/*
 * Tests the saved progress from its text form up to the choice between a device's save and a
 * server's. GameSave writes and reads the text, a selector picks or merges two saves, and
 * GameSaveManager loads, stores and resets the one in use through Preferences. Reading is strict
 * in GameSave but lenient for a device's save, where damage costs only the values it touches and
 * the original text is kept aside. Tests that restart the runtime have to provide Preferences
 * again before they load.
 */
#include "geo_game/service/app_interactions_helper.h"
#include "geo_game/service/game_save_manager.h"
#include "geo_game/service/orbisk_achievements.h"
#include "platform/errors.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compared as text, so the order of the fields and the missing spaces matter as much as the
// values. The reset test expects the same text in the preferences.
constexpr char EMPTY_SAVE[] =
    R"({"sv":2,"User":null,"TutorialDone":false,)"
    R"("CountryMode":{"Africa":0,"Europe":0,"Asia":0,"NorthAmerica":0,"SouthAmerica":0,"Australia":0,"AllWorld":0},)"
    R"("CapitalMode":{"Africa":0,"Europe":0,"Asia":0,"NorthAmerica":0,"SouthAmerica":0,"Australia":0,"AllWorld":0},)"
    R"("FlagMode":{"Africa":0,"Europe":0,"Asia":0,"NorthAmerica":0,"SouthAmerica":0,"Australia":0,"AllWorld":0}})";

// Without an owner the save is a guest's. Europe's country quiz is the sole progress in it, so its
// total equals that value as long as nothing is added.
std::shared_ptr<GameSave> SaveOf(std::optional<std::string> owner, int europe)
{
    auto save = std::make_shared<GameSave>();
    save->SetProfileName(std::move(owner));
    save->SetProgress(GameMode::Country, ContinentType::Europe, europe);
    return save;
}

class SaveTest : public RuntimeTest {};

TEST_F(SaveTest, AnEmptySaveOfNobodyIsWrittenInTheOrderOfItsFields)
{
    EXPECT_EQ(GameSave().ToJson(), EMPTY_SAVE);

    GameSave save;
    // Version 1 is still read. Europe's 150 is cut to 100, and the text written afterwards carries
    // version 2.
    save.Deserialize(R"({"sv":1,"User":"olena","TutorialDone":true,)"
                     R"("CountryMode":{"Africa":1,"Europe":150,"Asia":3,"NorthAmerica":4,"SouthAmerica":5,)"
                     R"("Australia":6,"AllWorld":7},)"
                     R"("CapitalMode":{"Africa":0,"Europe":0,"Asia":0,"NorthAmerica":0,"SouthAmerica":0,)"
                     R"("Australia":0,"AllWorld":0},)"
                     R"("FlagMode":{"Africa":0,"Europe":0,"Asia":0,"NorthAmerica":0,"SouthAmerica":0,)"
                     R"("Australia":0,"AllWorld":90}})");
    EXPECT_EQ(save.ProfileName(), "olena");
    EXPECT_TRUE(save.TutorialDone);
    EXPECT_EQ(save.GetProgress(GameMode::Country, ContinentType::Europe), 100);
    // Antarctica has no field in the save, and asking for it gives 0 instead of an error.
    EXPECT_EQ(save.GetProgress(GameMode::Country, ContinentType::Antarctica), 0);
    // The sum runs over all modes: 126 from the countries and 90 from the flags make 216, with
    // Europe counted as the cut 100.
    EXPECT_EQ(save.GetTotalProgress(), 1 + 100 + 3 + 4 + 5 + 6 + 7 + 90);

    GameSave copy;
    copy.Deserialize(save.ToJson());
    EXPECT_EQ(copy.ToJson(), save.ToJson());
    EXPECT_THAT(copy.ToJson(), testing::StartsWith(R"({"sv":2,"User":"olena","TutorialDone":true,)"));
}

TEST_F(SaveTest, UnknownVersionsAndIncompleteSavesAreRefused)
{
    GameSave save;
    // Gives the save something to lose, so that the total of 0 shows that an unknown version
    // clears it and does not leave the old values in place.
    save.SetProgress(GameMode::Flag, ContinentType::Asia, 70);
    save.Deserialize(R"({"sv":3,"User":"olena"})");
    EXPECT_EQ(save.GetTotalProgress(), 0);
    EXPECT_TRUE(Log().Contains("Unknown serialization version 3"));

    GameSave incomplete;
    // Cuts the text before the flags and closes the object again. What remains is well-formed JSON
    // that lacks one mode, so the missing field is the reason for the refusal.
    const std::string withoutFlags =
        std::string(EMPTY_SAVE).substr(0, std::string(EMPTY_SAVE).find(",\"FlagMode\"")) + "}";
    EXPECT_ANY_THROW(incomplete.Deserialize(withoutFlags));
    EXPECT_ANY_THROW(incomplete.Deserialize(R"({"sv":2,"User":5})"));
}

TEST_F(SaveTest, TheBestValueStaysAndNoneAndAntarcticaHoldNothing)
{
    GameModeProgress progress("CountryMode");
    progress.SetProgress(ContinentType::Europe, 90);
    progress.SetProgress(ContinentType::Europe, 40);
    EXPECT_EQ(progress.GetProgress(ContinentType::Europe), 90);
    // The third argument forces the value, which is the way to lower a stored best result.
    progress.SetProgress(ContinentType::Europe, 40, true);
    EXPECT_EQ(progress.GetProgress(ContinentType::Europe), 40);
    progress.SetProgress(ContinentType::Asia, 250);
    EXPECT_EQ(progress.GetProgress(ContinentType::Asia), 100);
    // Writing to Antarctica or None is ignored, so the total stays at 40 for Europe and 100 for
    // Asia.
    progress.SetProgress(ContinentType::Antarctica, 50);
    progress.SetProgress(ContinentType::None, 50);
    EXPECT_EQ(progress.GetTotalProgress(), 140);
    // Reading None throws although writing it was ignored above. A number outside the continents
    // throws on writing too.
    EXPECT_THROW(progress.GetProgress(ContinentType::None), OutOfRangeError);
    EXPECT_THROW(progress.SetProgress(static_cast<ContinentType>(32), 1), OutOfRangeError);
}

/// Records what the selector does instead of doing it.
class RecordingSelector final : public AbstractSaveSelector<GameSave> {
public:
    // In the order of the calls, so that a deletion before a sending can be told from the reverse.
    std::vector<std::string> done;

    std::shared_ptr<GameSave> CompareAndChooseBestSave(std::shared_ptr<GameSave> local,
                                                       std::shared_ptr<GameSave> server) override
    {
        // The comparison is the real one, so just the sending and the deleting are replaced by
        // records.
        return OrbiskSaveSelector().CompareAndChooseBestSave(local, server);
    }
    // The name is dereferenced, so a save has to have an owner by the time it is sent.
    void SendSaveToServer(const GameSave& save) override { done.push_back("send " + *save.ProfileName()); }
    std::shared_ptr<GameSave> CreateNewSave() override { return std::make_shared<GameSave>(); }
    void DeleteLocalSave() override { done.emplace_back("delete"); }
};

TEST_F(SaveTest, TheSelectorMergesTheOwnSavesAndTakesTheServersOverAnothers)
{
    struct Row {
        const char* name;
        std::shared_ptr<GameSave> local;
        std::shared_ptr<GameSave> server;
        std::optional<std::string> user;
        std::optional<std::string> chosenOwner;
        int chosenEurope;
        std::vector<std::string> done;
    };
    // A device save without an owner, or of "nobody", passes to the user who signs in and is sent
    // to the server. One that belongs to somebody else is never handed over: with a server save
    // that one wins, even 10 against 90, and without one a new save of 0 is made. Nothing is sent
    // where the server has a save already, and nothing is touched while nobody is signed in.
    const Row rows[] = {
        {"device larger", SaveOf("anna", 30), SaveOf("anna", 25), "anna", "anna", 30, {}},
        {"equal totals", SaveOf("anna", 25), SaveOf("anna", 25), "anna", "anna", 25, {}},
        {"server larger", SaveOf("anna", 20), SaveOf("anna", 25), "anna", "anna", 25, {}},
        {"device of another", SaveOf("boris", 90), SaveOf("anna", 10), "anna", "anna", 10, {}},
        {"guest adopted", SaveOf(std::nullopt, 40), nullptr, "anna", "anna", 40, {"send anna"}},
        {"old nobody adopted", SaveOf("nobody", 40), nullptr, "anna", "anna", 40, {"send anna"}},
        {"another's deleted", SaveOf("boris", 40), nullptr, "anna", "anna", 0, {"delete", "send anna"}},
        {"signed out", SaveOf("boris", 40), nullptr, std::nullopt, "boris", 40, {}},
        {"server only", nullptr, SaveOf("anna", 5), "anna", "anna", 5, {}},
        {"neither", nullptr, nullptr, "anna", "anna", 0, {"send anna"}},
    };
    for (const Row& row : rows) {
        // A fresh selector for each row, so that its record starts empty.
        RecordingSelector selector;
        const auto chosen = selector.SelectSave(row.local, row.server, row.user, false);
        EXPECT_EQ(chosen->ProfileName(), row.chosenOwner) << row.name;
        EXPECT_EQ(chosen->GetProgress(GameMode::Country, ContinentType::Europe), row.chosenEurope) << row.name;
        EXPECT_EQ(selector.done, row.done) << row.name;
    }
}

TEST_F(SaveTest, TwoSavesOfOneOwnerAreMergedModeByModeAndContinentByContinent)
{
    // This device: Europe 40 % and the capitals of Asia 25 %; the server: Africa 70 %, a larger total.
    const auto local = SaveOf("anna", 40);
    local->SetProgress(GameMode::Capital, ContinentType::Asia, 25);
    const auto server = SaveOf("anna", 10);
    server->SetProgress(GameMode::Country, ContinentType::Africa, 70);
    server->TutorialDone = true;

    // The larger total of 80 on the server does not decide as a whole. Each value is compared by
    // itself, so Europe keeps the device's 40 over the server's 10.
    const auto merged = OrbiskSaveSelector().SelectSave(local, server, "anna", false);
    EXPECT_EQ(merged->GetProgress(GameMode::Country, ContinentType::Europe), 40);
    EXPECT_EQ(merged->GetProgress(GameMode::Capital, ContinentType::Asia), 25);
    EXPECT_EQ(merged->GetProgress(GameMode::Country, ContinentType::Africa), 70);
    // 40 for Europe, 25 for Asia's capitals and 70 for Africa.
    EXPECT_EQ(merged->GetTotalProgress(), 135);
    EXPECT_TRUE(merged->TutorialDone);
    EXPECT_EQ(merged->ProfileName(), "anna");
    // Neither candidate is changed: the merge is a save of its own.
    EXPECT_EQ(local->GetTotalProgress(), 65);
    EXPECT_EQ(server->GetTotalProgress(), 80);
}

TEST_F(SaveTest, AValueThatDoesNotReadCostsOnlyItselfAndTheStoredSaveIsKeptAside)
{
    // A guest's, whose progress lives only on the device.
    const std::string good = R"({"sv":2,"User":null,"TutorialDone":true,)"
                             R"("CountryMode":{"Africa":70,"Europe":40,"Asia":0,"NorthAmerica":0,"SouthAmerica":0,)"
                             R"("Australia":0,"AllWorld":0},)"
                             R"("CapitalMode":{"Africa":0,"Europe":0,"Asia":25,"NorthAmerica":0,"SouthAmerica":0,)"
                             R"("Australia":0,"AllWorld":0},)"
                             R"("FlagMode":{"Africa":0,"Europe":0,"Asia":0,"NorthAmerica":0,"SouthAmerica":0,)"
                             R"("Australia":0,"AllWorld":90}})";
    // Returns a copy of the good text with the first occurrence of one part replaced. The part has
    // to occur in it, since the replacement throws if the search finds nothing.
    const auto damaged = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    struct Row {
        std::string stored;
        int africa, europe, asiaCapitals, worldFlags;
        bool tutorial;
    };
    // Each row spoils one spot and expects just that value to fall back. Text instead of a number,
    // or a number too large such as 1e400, costs one continent; a mode that is missing or no
    // object costs that mode. A bad owner costs no progress, and text that is no JSON at all
    // leaves nothing.
    const Row rows[] = {
        {damaged(R"("Africa":70)", R"("Africa":"70")"), 0, 40, 25, 90, true},
        {damaged(R"("Asia":25)", R"("Asia":1e400)"), 70, 40, 0, 90, true},
        {damaged(R"("TutorialDone":true)", R"("TutorialDone":"yes")"), 70, 40, 25, 90, false},
        {damaged(R"("User":null)", R"("User":7)"), 70, 40, 25, 90, true},
        {damaged(R"(,"FlagMode")", R"(,"Flags")"), 70, 40, 25, 0, true},
        {damaged(R"("CapitalMode":{)", R"("CapitalMode":7,"Unused":{)"), 70, 40, 0, 90, true},
        {"{broken", 0, 0, 0, 0, false},
    };
    for (const Row& row : rows) {
        // The pointer difference is the row's index. Each row gets a folder of its own, so that no
        // stored save or kept copy of an earlier row is found.
        const auto prefs = TempPath() / std::to_string(&row - rows) / "preferences.json";
        Runtime::Provide<Preferences>(std::make_shared<Preferences>(prefs));
        Preferences::Instance().SetString(GameSaveManager::DeviceSaveKey, row.stored);
        GameSaveManager::LoadGameProgress();

        const GameSave& save = GameSaveManager::Save();
        EXPECT_EQ(save.GetProgress(GameMode::Country, ContinentType::Africa), row.africa) << row.stored;
        EXPECT_EQ(save.GetProgress(GameMode::Country, ContinentType::Europe), row.europe) << row.stored;
        EXPECT_EQ(save.GetProgress(GameMode::Capital, ContinentType::Asia), row.asiaCapitals) << row.stored;
        EXPECT_EQ(save.GetProgress(GameMode::Flag, ContinentType::AllWorld), row.worldFlags) << row.stored;
        EXPECT_EQ(save.TutorialDone, row.tutorial) << row.stored;
        // The log goes on across the rows, so after the row with index 2, for instance, three
        // warnings are expected.
        EXPECT_EQ(std::ranges::count(Log().Lines(LogSeverity::Warning), "Local save has been corrupted."),
                  &row - rows + 1)
            << row.stored;
        // The load stored what it read; the whole of what was there is beside the preferences.
        EXPECT_EQ(ReadFile(prefs.string() + ".OrbiskGameProgress.corrupt"), row.stored);
        GameSave stored;
        // GameSave refuses incomplete text, so reading it here also shows that the damaged save
        // was replaced by a whole one.
        stored.Deserialize(Preferences::Instance().GetString(GameSaveManager::DeviceSaveKey));
        EXPECT_EQ(stored.GetTotalProgress(), save.GetTotalProgress()) << row.stored;
    }
}

TEST_F(SaveTest, ADeviceSaveOfAnotherVersionReadsAsZerosAndIsKeptAside)
{
    const auto prefs = TempPath() / "preferences.json";
    Runtime::Provide<Preferences>(std::make_shared<Preferences>(prefs));
    // Holds 40 for Europe, but in another layout. It must be read as zeros and not guessed at, and
    // the kept copy is what preserves the 40.
    const std::string later = R"({"sv":3,"User":null,"Modes":{"CountryMode":{"Europe":40}}})";
    Preferences::Instance().SetString(GameSaveManager::DeviceSaveKey, later);
    GameSaveManager::LoadGameProgress();

    EXPECT_EQ(GameSaveManager::Save().GetTotalProgress(), 0);
    EXPECT_TRUE(Log().Contains("Unknown serialization version 3"));
    EXPECT_EQ(ReadFile(prefs.string() + ".OrbiskGameProgress.corrupt"), later);
}

TEST_F(SaveTest, TwoCopiesOfTheGameOnOneDataFolderKeepEachOthersProgress)
{
    // Both copies start on the same preferences; the other one is a guest too, and plays Europe.
    const auto file = TempPath() / "preferences.json";
    Runtime::Provide<Preferences>(std::make_shared<Preferences>(file));
    // A second object over the same file plays the other copy of the game, with its own view of
    // what is stored.
    Preferences other(file);
    GameSaveManager::LoadGameProgress();
    // Stored after this copy has loaded, so its save in memory knows nothing of the 40 yet.
    other.SetString(GameSaveManager::DeviceSaveKey, SaveOf(std::nullopt, 40)->ToJson());
    ASSERT_TRUE(other.Save());

    GameSaveManager::Save().SetProgress(GameMode::Capital, ContinentType::Asia, 25);
    // Storing has to take in what the file holds by now. Writing the save in memory alone would
    // wipe out the other copy's Europe, and the merged value must appear in memory too.
    GameSaveManager::SaveGameProgress();
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe), 40);

    // Drops what is in memory, so that the values checked next can only come from the file.
    RestartRuntime();
    Runtime::Provide<Preferences>(std::make_shared<Preferences>(file));
    GameSaveManager::LoadGameProgress();
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe), 40);
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Capital, ContinentType::Asia), 25);

    // A reset of this copy's own save is not undone by what it stored itself.
    GameSaveManager::ResetGameProgress();
    // Read through a new Preferences object, so this is the file's content. The merging done on
    // storing must not bring the 40 and the 25 back after a reset.
    EXPECT_EQ(Preferences(file).GetString(GameSaveManager::DeviceSaveKey), EMPTY_SAVE);
}

TEST_F(SaveTest, AGuestsProgressSurvivesARestartAndAResetClearsIt)
{
    Runtime::Provide<Preferences>(std::make_shared<Preferences>(TempPath() / "preferences.json"));
    GameSaveManager::LoadGameProgress();
    EXPECT_TRUE(Log().Contains("No local save has been found."));
    GameSaveManager::Save().SetProgress(GameMode::Capital, ContinentType::Asia, 70);
    GameSaveManager::Save().TutorialDone = true;
    GameSaveManager::SaveGameProgress();

    RestartRuntime();
    Runtime::Provide<Preferences>(std::make_shared<Preferences>(TempPath() / "preferences.json"));
    // Still 0 before loading, which shows that the 70 below comes from the preferences and did not
    // survive in memory.
    EXPECT_EQ(GameSaveManager::Save().GetTotalProgress(), 0);
    GameSaveManager::LoadGameProgress();
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Capital, ContinentType::Asia), 70);
    EXPECT_TRUE(GameSaveManager::Save().TutorialDone);
    EXPECT_FALSE(GameSaveManager::Save().ProfileName());

    GameSaveManager::ResetGameProgress();
    RestartRuntime();
    Runtime::Provide<Preferences>(std::make_shared<Preferences>(TempPath() / "preferences.json"));
    GameSaveManager::LoadGameProgress();
    EXPECT_EQ(GameSaveManager::Save().GetTotalProgress(), 0);
    // A reset clears the progress but keeps the tutorial marked as done, so a player does not have
    // to go through it again.
    EXPECT_TRUE(GameSaveManager::Save().TutorialDone);

    Preferences::Instance().SetString(GameSaveManager::DeviceSaveKey, "{broken");
    GameSaveManager::LoadGameProgress();
    EXPECT_TRUE(Log().Contains("Local save has been corrupted."));
}

TEST_F(SaveTest, EachStarIsAnAchievementOfItsModeAndContinent)
{
    const auto& table = OrbiskAchievementsManager::Achievements();
    // Three modes with six continents each make 18, as AllWorld has no achievement. The numbers in
    // the keys run from 3 to 20, so index 4 has 0007, and the next free number is 21.
    ASSERT_EQ(table.size(), 18u);
    EXPECT_EQ(table.front().FullEventKey(), "0003_orbisk_country_africa");
    EXPECT_EQ(table[4].FullEventKey(), "0007_orbisk_country_north_america");
    EXPECT_EQ(table.back().FullEventKey(), "0020_orbisk_flag_south_america");
    EXPECT_EQ(OrbiskAchievementsManager::CurrentAchievementId(), 21);

    // The events' parameter is an array of one text, not a versioned object, and is never read back.
    OrbiskQEL3Data parameter("x");
    EXPECT_EQ(OrbiskAchievementsManager::EmptyParameter()->ToJson(), R"([""])");
    parameter.Deserialize(ParseJson(R"(["y"])"));
    EXPECT_EQ(parameter.ToJson(), R"(["x"])");
    EXPECT_THROW(parameter.IsValidText(R"([""])", true), NotImplementedError);

    // 80 just earns the star and 79 just misses it. The full 100 for AllWorld unlocks nothing,
    // because the table has no entry for it.
    GameSaveManager::Save().SetProgress(GameMode::Country, ContinentType::Europe, 80);
    GameSaveManager::Save().SetProgress(GameMode::Flag, ContinentType::Asia, 79);
    GameSaveManager::Save().SetProgress(GameMode::Capital, ContinentType::AllWorld, 100);
    std::vector<std::string> unlocked;
    for (const auto& achievement : table)
        if (achievement.IsUnlocked())
            unlocked.push_back(achievement.FullEventKey());
    EXPECT_THAT(unlocked, ElementsAre("0006_orbisk_country_europe"));
}

TEST_F(SaveTest, ABookNamesAContinentThatHasAQuizByNameOrNumber)
{
    // Names must match exactly, including their capitals, and a number is accepted if it belongs
    // to a continent with a quiz, as 4 does for Asia. Everything else gives None, even Antarctica,
    // which is a known continent without a quiz.
    const std::pair<const char*, ContinentType> rows[] = {
        {"Asia", ContinentType::Asia}, {"4", ContinentType::Asia},    {"AllWorld", ContinentType::AllWorld},
        {"", ContinentType::None},     {"asia", ContinentType::None}, {"Antarctica", ContinentType::None},
        {"256", ContinentType::None},  {"3", ContinentType::None},    {"Atlantis", ContinentType::None},
        {"None", ContinentType::None},
    };
    for (const auto& [text, continent] : rows)
        EXPECT_EQ(AppInteractionsHelper::ParseContinent(text), continent) << text;
    // No book has started anything in this test, and the answer is then -1, which differs from a
    // result of no stars.
    EXPECT_EQ(AppInteractionsHelper::GetStarsForBook(), -1);
}

} // namespace
} // namespace orbisk::test
