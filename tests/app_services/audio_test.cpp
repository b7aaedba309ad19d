/*
 * Tests sound from the mixed samples up to the sounds of widgets. AudioTest replaces the sound
 * library by two silent clips of a known length, so its tests can reason about when a source ends;
 * the tests on SceneTest use the packaged sounds instead. Mixing is checked by rendering blocks
 * straight from the mixer, and lifetimes by running the scene's time and looking at what the
 * references still hold. The last tests compare the mapped music file with its decoded form and
 * watch its resident memory.
 */
#include "app_services/app_services.h"
#include "app_services/audio/aldb.h"
#include "app_services/audio/audio_convertor.h"
#include "app_services/audio/audio_player.h"
#include "app_services/audio/ui_audio_player.h"
#include "platform/errors.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "scene/audio/audio_mixer.h"
#include "scene/widgets/button.h"
#include "support/scene/scene_test.h"

#include <numeric>
#include <sstream>

namespace orbisk::test {
namespace {

using namespace AudioPlayer;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

AudioClipPtr ClipOf(std::vector<std::int16_t> samples, int sampleRate)
{
    return Make<AudioClip>(AudioClip{"clip", sampleRate, std::move(samples)});
}

/// The kilobytes of this process's memory that the mapping holding `address` has resident.
int ResidentKilobytesOfMappingAt(const void* address)
{
    // Walks the mappings in order and remembers whether the latest one holds the address, so the
    // Rss line that counts is the one below that mapping. The result is -1 when no mapping matches
    // or the file cannot be read, which keeps that case apart from a true 0.
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::istringstream smaps(TryReadFile("/proc/self/smaps").value_or(""));
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        // A mapping begins with its range of addresses; the lines of its figures follow.
        if (std::istringstream range(line); range >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= at && at < end;
            continue;
        }
        if (inside && line.starts_with("Rss:"))
            return std::stoi(line.substr(4));
    }
    return -1;
}

AudioClipPtr OneSecond()
{
    // 100 zero samples at 100 per second last exactly one second.
    return ClipOf(std::vector<std::int16_t>(100), 100);
}

std::vector<float> Render(std::size_t count, int sampleRate)
{
    // Rendering moves the playing sources on, so successive calls return successive stretches of
    // sound.
    std::vector<float> samples(count);
    AudioMixer::Instance().Render(samples, sampleRate);
    return samples;
}

auto AreAbout(const std::vector<float>& samples)
{
    return Pointwise(FloatNear(1e-4F), samples);
}

/// With a library of two sounds that last a second each: "ding" and "tune".
class AudioTest : public SceneTest {
protected:
    AudioTest()
    {
        // The library member is initialised before this body runs, so it can be installed here and
        // filled afterwards.
        ALDB::SetInstance(library);
        // The first key is in capitals while the tests ask for "Ding" and "ding", so lookups have
        // to ignore case.
        for (const auto& [key, group] : {std::pair{"DING", "SFX"}, {"tune", "Music"}}) {
            const auto entry = Make<AudioDataSimple>();
            entry->Key = key;
            entry->Chanel = AudioMixer::Instance().FindGroup(group);
            entry->Clip = OneSecond();
            library->AddAudioData(entry);
        }
    }

    void RunAndCleanUp(Seconds duration)
    {
        RunFor(duration);
        CleanUp();
        Step();
    }

    const std::shared_ptr<ALDB> library = Make<ALDB>();
};

TEST_F(AudioTest, MixesResamplesAndLoopsUnderTheGroupVolumes)
{
    AudioMixer& mixer = AudioMixer::Instance();
    mixer.SetFloat("Music", AudioConvertor::LinearToDecibels(0.5F));
    Play(ClipOf({0, 16384}, 4), mixer.FindGroup("Music"))->SetLoop(true);
    const auto once = Play(ClipOf({32767, -8192}, 8), mixer.FindGroup("SFX"));

    // The loop gives 16384 / 32768 * 0.5 = 0.25 at its peak. At twice its rate it reads 0, 0.125,
    // 0.25, 0.125 and starts again, the fourth value lying halfway back to its first sample. The
    // other clip adds 1 and -0.25 to the first two samples and then ends.
    EXPECT_THAT(Render(6, 8), AreAbout({1, -0.125, 0.25, 0.125, 0, 0.125}));
    EXPECT_FALSE(once->IsPlaying());

    mixer.SetFloat("Master", AudioConvertor::LinearToDecibels(0));
    // The loop alone would give 0.25 and 0.125 here. The gain falls in a line over the block, 0.5
    // and then 0, so the samples become 0.125 and 0; the next block is silent from its start.
    EXPECT_THAT(Render(2, 8), AreAbout({0.125, 0})) << "fades within the block";
    EXPECT_THAT(Render(3, 8), ElementsAre(0, 0, 0));
}

TEST_F(AudioTest, ReadsWavFilesAndRefusesDamagedOnes)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literal; as a plain C string it would end at
    // the first of them.
    const std::string stereo = "RIFF\0\0\0\0WAVELIST\1\0\0\0x\0"
                               "fmt \20\0\0\0\1\0\2\0\x40\x1f\0\0\0\0\0\0\4\0\20\0"
                               "data\10\0\0\0\2\0\4\0\xfe\xff\xfc\xff"s;
    const AudioClip clip = AudioClip::FromWav("a", stereo);
    EXPECT_EQ(clip.sampleRate, 8000);
    EXPECT_THAT(clip.samples, ElementsAre(3, -3));

    // Runs through the prefixes that end before the data chunk's eight-byte header is complete.
    // Each must throw, the empty one included.
    for (std::size_t length = 0; length < stereo.find("data") + 8; ++length)
        EXPECT_THROW(AudioClip::FromWav("a", stereo.substr(0, length)), FormatError) << length;
    // A name that leads out of the sounds folder gives null and does not throw.
    EXPECT_EQ(AudioClip::Load("../sounds/click"), nullptr);
}

TEST_F(AudioTest, FinishedSourcesAreDestroyedAndPausedOnesWait)
{
    SceneObject& emitter = Load("");
    const auto first = Play("Ding");
    const auto paused = Play("ding");
    const auto emitted = Play("ding", &emitter);
    const Ref<AudioSource> borrowed = Play(&emitter.AddComponent<AudioSource>(), "tune");
    // Sources that share a key are numbered from 0 in their names, hence the search for "ding0"
    // below.
    EXPECT_EQ(paused->Name(), "ding1");

    RunFor(600ms);
    // Pausing twice must count as once, since a single UnPause has to resume the source later.
    Pause(Pause(*paused));
    // The clock now stands at 1200 ms, past the one second of the others, while the paused source
    // still has 400 ms to play.
    RunAndCleanUp(600ms);
    EXPECT_FALSE(first || emitted || TryFind("ding0"));
    // The caller's own AudioSource component outlives its sound; the sources made by Play do not.
    EXPECT_TRUE(borrowed && !borrowed->IsPlaying());

    UnPause(*paused);
    // 600 + 300 ms is still short of the second; the next 200 ms pass it.
    RunAndCleanUp(300ms);
    EXPECT_TRUE(paused);
    RunAndCleanUp(200ms);
    EXPECT_FALSE(paused);

    EXPECT_FALSE(Play("dong"));
    EXPECT_TRUE(Log().Contains("AudioData with key 'dong' not found."));
}

TEST_F(AudioTest, PausesAndResumesByGroup)
{
    const auto ding = Play("ding");
    const auto tune = Play("tune");
    PauseAllSources("Music");
    EXPECT_TRUE(ding->IsPlaying() && !tune->IsPlaying());
    PauseAllSources();
    UnpauseAllSources(*tune->Group());
    EXPECT_TRUE(!ding->IsPlaying() && tune->IsPlaying());
    // Long enough for the resumed tune to end and be removed. The paused ding does not advance, so
    // it is the one left.
    RunAndCleanUp(2s);
    EXPECT_THAT(AudioSources(), ElementsAre(ding));
}

TEST_F(AudioTest, CrossFadesAndStopsTheFadedLoop)
{
    SceneObject& host = Load("");
    const auto old = Play("tune");
    old->SetLoop(true);
    old->SetVolume(0.8F);
    // An unknown key must leave the old source at its volume and not fade it into silence.
    CrossFade(host, *old, "unknown", 400ms);
    RunFor(500ms);
    EXPECT_EQ(old->Volume(), 0.8F);

    CrossFade(host, *old, "ding", 400ms);
    const auto next = AudioSources().back();
    RunFor(80ms);
    // 80 of 400 ms is a step of 0.2, taken from 0.8 and added to 0. The step is not scaled by the
    // starting volume, which would give 0.64 and 0.16.
    EXPECT_NEAR(old->Volume(), 0.6, 0.01);
    EXPECT_NEAR(next->Volume(), 0.2, 0.01);
    RunFor(400ms);
    EXPECT_FALSE(old);

    // A duration of zero finishes at once, and the new source takes over the 0.8 that the old one
    // had.
    CrossFade(host, *next, "tune", 0s);
    EXPECT_EQ(next->Volume(), 0);
    EXPECT_EQ(AudioSources().back()->Volume(), 0.8F);
}

TEST_F(AudioTest, ALocalizedSoundFallsBackOnEnglish)
{
    using enum SupportedLanguages;
    const AudioClipPtr english = OneSecond();
    const AudioClipPtr ukrainian = OneSecond();
    const auto entry = Make<AudioDataLocalized>();
    entry->Key = "hello";
    entry->LocalizedClips = {{en, english}, {uk, ukrainian}};
    library->AddAudioData(entry);

    EXPECT_EQ(Play("hello", uk)->Clip(), ukrainian);
    EXPECT_EQ(Play("hello", fr)->Clip(), english);
    EXPECT_TRUE(entry->TryGetLocalizedSubtitles(fr));

    // The key is changed after the entry was added and differs from "DING" only in case. Both
    // count as duplicates, and a lookup still gives the one added first.
    entry->Key = "Ding";
    EXPECT_EQ(library->GetDuplicates().size(), 2U);
    EXPECT_NE(library->GetData("ding"), entry);
}

TEST_F(AudioTest, InputPlaysTheSoundOfItsSlot)
{
    Load(R"(SceneObject {
        id: target; objectName: "Target"; width: 100; height: 100; hitArea: true
        UIAudioPlayer {
            click { clipName: "ding"; volumePercent: 150; onFinished: target.tag = "finished" }
            scrollUp.clipName: "tune"
        }
    })");
    Wheel("Target", 1);
    Wheel("Target", 1);
    Wheel("Target", -1);
    // Three turns of the wheel in two directions leave a single source.
    EXPECT_EQ(AudioSources().size(), 1U);

    Click("Target");
    // A volume of 150 percent is held to the full volume of 1.
    EXPECT_EQ(Find<UIAudioPlayer>().AudioSourceObject->Volume(), 1);
    // The handler must wait for the end of the one-second sound, so the tag is still empty right
    // after the click.
    EXPECT_EQ(Find("Target").tag, "");
    RunFor(1100ms);
    EXPECT_EQ(Find("Target").tag, "finished");
}

TEST_F(SceneTest, AButtonThatHidesItselfStillClicks)
{
    OpenAppServices();
    Load(R"(ButtonBase { objectName: "Go"; onClicked: active = false })");
    Find<Button>("Go").Click();
    // The handler has made the button inactive during the click, yet its sound must be in the next
    // 1000 samples, about 23 ms.
    EXPECT_GT(std::ranges::max(Render(1000, 44100)), 0.1F);
}

TEST_F(SceneTest, ThePackagedSoundsAreAudibleAndTheMusicLoopsWithoutAJump)
{
    for (const char* key : {"correct", "incorrect", "star", "music"})
        EXPECT_GT(std::ranges::max(Play(key)->Clip()->samples), 8000) << key;

    const std::span<const std::int16_t> music = Play("music")->Clip()->samples;
    // Continues the last step in a straight line and compares it with the first sample. If the
    // music ended on 90 and 100, it would have to begin within 50 of 110.
    EXPECT_NEAR(music.front(), 2 * music.back() - music[music.size() - 2], 50);
}

TEST_F(SceneTest, APackagedSoundIsReadWhenFirstPlayedAndOnlyOnce)
{
    const auto star = std::dynamic_pointer_cast<AudioDataSimple>(ALDB::Instance()->GetData("star"));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Clip, nullptr);

    const AudioClipPtr played = Play("star")->Clip();
    ASSERT_NE(played, nullptr);
    EXPECT_GT(std::ranges::max(played->samples), 8000);
    // The same pointer comes back while the first is still held, so the file was not read into a
    // second clip.
    EXPECT_EQ(Play("star")->Clip(), played);
}

TEST_F(SceneTest, TheMusicIsPlayedFromItsFileAndSoundsAsIfItWereDecoded)
{
    const AudioClipPtr music = AudioClip::Load("music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsMapped());
    const auto file = TryReadFile(AppPaths::Instance().Content() / "sounds" / "music.wav");
    ASSERT_TRUE(file);
    const AudioClip decoded = AudioClip::FromWav("music", *file);
    EXPECT_EQ(music->name, "music");
    EXPECT_EQ(music->sampleRate, decoded.sampleRate);
    // Mapped and decoded samples must agree in number and in value.
    EXPECT_TRUE(std::ranges::equal(music->samples, decoded.samples));
}

TEST_F(SceneTest, TheMusicTakesNoMemoryUntilItIsPlayed)
{
    const AudioClipPtr music = AudioClip::Load("music");
    ASSERT_TRUE(music && music->IsMapped());
    // Has to come before the samples are read, because reading them brings their pages into
    // memory.
    EXPECT_EQ(ResidentKilobytesOfMappingAt(music->samples.data()), 0);

    // Touches each sample. The 0L makes the sum a long, and checking it below keeps the reads from
    // being optimised away.
    const long sum = std::accumulate(music->samples.begin(), music->samples.end(), 0L);
    EXPECT_NE(sum, 0);
    EXPECT_GT(ResidentKilobytesOfMappingAt(music->samples.data()), 0) << "the check sees what is played";
}

} // namespace
} // namespace orbisk::test
