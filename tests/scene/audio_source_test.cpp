#include "scene/audio/audio_mixer.h"
#include "scene/audio/audio_source.h"
#include "support/scene/scene_test.h"

#include <numeric>

namespace orbisk::test {
namespace {

constexpr int RATE = 100;

/// A second of sound whose sample n is n / 1000 of full scale, so that a sample tells where the clip is.
AudioClipPtr Ramp()
{
    std::vector<std::int16_t> samples(RATE);
    std::iota(samples.begin(), samples.end(), 0);
    for (auto& sample : samples)
        sample = static_cast<std::int16_t>(sample * 32768 / 1000);
    return Make<AudioClip>(AudioClip{"ramp", RATE, std::move(samples)});
}

/// Where the clip is: the next sample that the device would take, as a sample number.
float NextSample()
{
    float sample = 0;
    AudioMixer::Instance().Render({&sample, 1}, RATE);
    return sample * 1000;
}

using AudioSourceTest = SceneTest;

TEST_F(AudioSourceTest, PlaysAtOnceResumesWhereItPausedAndEndsOnTheClockWithoutADevice)
{
    auto& source = Load("").AddComponent<AudioSource>();
    source.SetClip(Ramp());
    AudioMixer::Instance().SetHasOutput(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    for (int skipped = 0; skipped < 40; ++skipped)
        NextSample();

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(NextSample(), 0);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(NextSample(), 40, 0.1);

    // Without a device the clock plays the rest, 0.59 s, in silence.
    AudioMixer::Instance().SetHasOutput(false);
    RunFor(580ms);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(20ms);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, GroupsSetTheirVolumeInDecibelsUnderTheMaster)
{
    auto& source = Load("").AddComponent<AudioSource>();
    source.SetClip(Ramp());
    source.SetGroup(AudioMixer::Instance().FindGroup("SFX"));
    source.SetVolume(2);
    EXPECT_EQ(source.Volume(), 1);
    AudioMixer::Instance().SetHasOutput(true);
    source.Play();
    for (int skipped = 0; skipped < 50; ++skipped)
        NextSample();

    // Each row reads the next sample of the ramp: 50, 51, 52, 53.
    const std::tuple<const char*, float, float> cases[] = {
        {"SFX", -6.0206F, 50 * 0.5F}, {"Master", -6.0206F, 51 * 0.25F}, {"Music", -80, 52 * 0.25F}, {"SFX", -80, 0}};
    for (const auto& [group, decibels, expected] : cases) {
        ASSERT_TRUE(AudioMixer::Instance().SetFloat(group, decibels));
        EXPECT_NEAR(NextSample(), expected, 0.1) << group << " " << decibels;
    }
    EXPECT_FALSE(AudioMixer::Instance().SetFloat("Speech", 0));
}

} // namespace
} // namespace orbisk::test
