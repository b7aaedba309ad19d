/*
 * Checks the game options: their stored document, their effect on the display and the audio mixer,
 * the events of their setters, and how they are saved, restored and reverted. Tests of the
 * document or the events use a GameOptionsData of their own, while those of the store go through
 * the shared current and backup options and Preferences. Setting or deserializing a value can act
 * on the display and the mixer at once, so the fake display is installed before a test body runs.
 */
#include "app_services/options/game_options.h"
#include "platform/storage/preferences.h"
#include "scene/audio/audio_mixer.h"
#include "support/runtime_test.h"
#include "support/scene/fake_display.h"

namespace orbisk::test {
namespace {

using namespace GameOptions;
using testing::ElementsAre;

// Has to equal the key that RestoreOptions reads; with another one the damaged documents would
// never be found.
constexpr char STORE_KEY[] = "GameOptions_AD8763807D624F89A0106DBCE25676A0";

class OptionsTest : public RuntimeTest {
protected:
    // All events go into one list, so a test sees their order across events and not just that each
    // was raised.
    void Record(Event<>& event, std::string name)
    {
        event.Add(this, [this, name] { m_events.push_back(name); });
    }
    // Empties the list as well, so each expectation covers only what was raised since the last
    // call.
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

    FakeDisplay* display = &FakeDisplay::Install();

private:
    std::vector<std::string> m_events;
};

TEST_F(OptionsTest, WritesAndReadsTheDocumentByteForByte)
{
    // Volumes are written as strings in short form, such as "-1E-05", and a custom option may hold
    // null. Both have to survive the round trip unchanged.
    const std::string document =
        R"({"SerializatorVersion":3,"GameDifficulty":2,"Language":2,"CurrentQualityLevel":1,"FullScreen":true,)"
        R"("Touch":true,"Resolution_width":1920,"Resolution_height":1080,"Refresh_rate":60,"MasterVolume":"-6.0206",)"
        R"("SfxVolume":"-80","MusicVolume":"-1E-05","VoiceVolume":"0",)"
        R"("CustomGameOptions":[{"Name":"hints","Data":"true"},{"Name":"hat","Data":null}]})";
    GameOptionsData options;
    options.Deserialize(document);

    EXPECT_EQ(options.ToJson(), document);
    // Deserialize applies what it reads at once unless its second argument is false.
    EXPECT_EQ(display->resolution, (ScreenResolution{1920, 1080, 60}));
    EXPECT_TRUE(display->isFullScreen);
    EXPECT_EQ(display->QualityLevel(), 1);
    EXPECT_EQ(AudioMixer::Instance().GetFloat("SFX"), -80);
    EXPECT_TRUE(CustomGameOption::StringToBool(options["hints"], false));
}

TEST_F(OptionsTest, AMobileDeviceKeepsItsResolutionOutOfNewDocuments)
{
    display->isMobile = true;
    GameOptionsData options;
    // On a mobile device neither this document's resolution nor the setter below moves the display
    // from its width of 1280, and the new document leaves the three resolution fields out. The
    // custom option is dropped because the document says version 2, while version 3 keeps them.
    options.Deserialize(R"({"SerializatorVersion":2,"Resolution_width":800,"Resolution_height":600,"Refresh_rate":50,
                            "CustomGameOptions":[{"Name":"too","Data":"new"}]})");
    options.SetResolution({640, 480, 60});

    EXPECT_EQ(display->resolution.width, 1280);
    EXPECT_EQ(options.ToJson(), R"({"SerializatorVersion":3,"GameDifficulty":1,"Language":1,"CurrentQualityLevel":2,)"
                                R"("FullScreen":false,"Touch":false,"MasterVolume":"0","SfxVolume":"0",)"
                                R"("MusicVolume":"0","VoiceVolume":"0","CustomGameOptions":[]})");

    // A version 0 document does set the resolution, even on a mobile device.
    options.Deserialize(R"({"SerializatorVersion":0,"Resolution_width":800,"Resolution_height":600})");
    EXPECT_EQ(display->resolution, (ScreenResolution{800, 600, 60}));
}

TEST_F(OptionsTest, StartsInTheLanguageOfTheDevice)
{
    using enum SupportedLanguages;
    // English and Polish devices start in Ukrainian, Belarusian ones in Russian; Chinese is taken
    // as it is.
    for (const auto& [code, language] : {std::pair{"en", uk}, {"pl", uk}, {"be", ru}, {"ru", ru}, {"zh", zh}}) {
        display->language = code;
        GameOptionsData options;
        // Reads the language from inside the preparing event, which must neither recurse without
        // end nor alter the answer.
        options.OnPreparingForLanguageChange.Add(this, [&] { options.Language(); });
        EXPECT_EQ(options.Language(), language) << code;
    }
}

TEST_F(OptionsTest, SettersRaiseTheirEventsEvenWithoutAChange)
{
    GameOptionsData options;
    Record(options.OnAnyFieldChange, "any");
    Record(options.OnPreparingForLanguageChange, "preparing");
    Record(options.OnLanguageChange, "language");
    Record(options.OnAnyVolumeChange, "volume");
    Record(options.OnSfxVolumeChange, "sfx");
    Record(options.OnMusicVolumeChange, "music");
    Record(options.OnVoiceVolumeChange, "voice");
    Record(options.OnScreenResolutionChange, "screen");

    // The argument is evaluated first, so anything raised by the first read of the language is
    // recorded ahead of the setter's own events. The resolution below shows the same doubling.
    options.SetLanguage(options.Language());
    EXPECT_THAT(TakeEvents(), ElementsAre("preparing", "any", "language", "preparing", "any", "language"));
    // The value is already 0. The master volume also raises the events of the three single
    // volumes.
    options.SetMasterVolume(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("any", "volume", "sfx", "music", "voice"));
    options.SetResolution(options.Resolution());
    EXPECT_THAT(TakeEvents(), ElementsAre("any", "screen", "any", "screen"));

    options.SetGraphicsQualityLevel(3);
    EXPECT_TRUE(Log().Contains("There is no quality level (3)!"));
    // With false the values are stored but not applied: level 9 is kept though it does not exist,
    // and the mixer's music stays at 0. The empty list also covers the refused level 3 above,
    // since nothing was taken in between.
    options.Deserialize(R"({"Language":12,"CurrentQualityLevel":9,"MusicVolume":"-3"})", false);
    EXPECT_THAT(TakeEvents(), ElementsAre());
    EXPECT_EQ(options.GraphicsQualityLevel(), 9);
    EXPECT_EQ(AudioMixer::Instance().GetFloat("Music"), 0);
}

TEST_F(OptionsTest, DamagedDocumentsAreDroppedFromTheStore)
{
    // Fields are read in order up to the first bad one, and those before it stay applied. In the
    // first case the difficulty becomes Hard, FullScreen is a number and stops the reading, so
    // Touch stays false. A version given as a string stops it before the difficulty. A document of
    // the newer version 7 is ignored but stays in the store.
    const struct {
        const char* stored;
        Difficulty difficulty;
        bool isKept;
    } cases[] = {
        {R"({"SerializatorVersion":1,"GameDifficulty":2,"FullScreen":1,"Touch":true})", Difficulty::Hard, false},
        {R"({"GameDifficulty":0,"MusicVolume":-3})", Difficulty::Easy, false},
        {R"({"GameDifficulty":2.0})", Difficulty::Normal, false},
        {R"({"SerializatorVersion":"3","GameDifficulty":2})", Difficulty::Normal, false},
        {R"({"GameDiffi)", Difficulty::Normal, false},
        {R"({"SerializatorVersion":7,"GameDifficulty":2})", Difficulty::Normal, true},
    };
    for (const auto& [stored, difficulty, isKept] : cases) {
        SCOPED_TRACE(stored);
        // Reset each time, or the Hard of the first case would show in the later ones.
        CurrentOptionsData().SetGameDifficulty(Difficulty::Normal);
        Preferences::Instance().SetString(STORE_KEY, stored);
        RestoreOptions(true);
        EXPECT_EQ(CurrentOptionsData().GameDifficulty(), difficulty);
        EXPECT_FALSE(CurrentOptionsData().Touch());
        EXPECT_EQ(Preferences::Instance().HasKey(STORE_KEY), isKept);
    }

    // The version 7 document of the last case is still stored. Bad text that did not come from the
    // store must not remove it.
    CurrentOptionsData().Deserialize("handed over, and no JSON");
    EXPECT_TRUE(Preferences::Instance().HasKey(STORE_KEY));
}

TEST_F(OptionsTest, CancelRevertsAndSaveSurvivesARestart)
{
    CurrentOptionsData().SetMusicVolume(-10);
    SaveOptions();
    CurrentOptionsData().SetMusicVolume(-40);
    display->resolution = {700, 1000, 60};
    // Going back to the backup restores the saved music volume of -10.
    SetCurrentOptionsData(BackupOptionsData());
    EXPECT_EQ(AudioMixer::Instance().GetFloat("Music"), -10);
    EXPECT_EQ(display->resolution.width, 700) << "a window that was sized by hand stays";

    GameOptionsData other;
    other.SetMusicVolume(-20);
    // Replaces the current options only; the backup stays at the last saved state.
    SetCurrentOptionsData(other);
    EXPECT_EQ(CurrentOptionsData().MusicVolume(), -20);
    EXPECT_EQ(BackupOptionsData().MusicVolume(), -10);

    // After the restart the -10 can come only from the store. The -20 was never saved and must be
    // gone.
    RestartRuntime();
    FakeDisplay::Install();
    RestoreOptions(true);
    EXPECT_EQ(AudioMixer::Instance().GetFloat("Music"), -10);
    EXPECT_EQ(BackupOptionsData().MusicVolume(), -10);
}

} // namespace
} // namespace orbisk::test
