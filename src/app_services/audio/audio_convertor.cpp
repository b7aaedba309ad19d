/*
 * Converts at 20 decibels per factor of ten, so -20 dB and 0.1 correspond, and caps both
 * directions at full volume.
 */
#include "app_services/audio/audio_convertor.h"

#include "scene/audio/audio_mixer.h"

namespace orbisk::AudioConvertor {

float DecibelsToLinear(float decibels)
{
    return decibels >= AudioMixer::SILENT_DECIBELS ? std::pow(10.0F, std::min(decibels, 0.0F) / 20) : 0;
}

float LinearToDecibels(float linear)
{
    return linear > 0 ? 20 * std::log10(std::min(linear, 1.0F)) : AudioMixer::SILENT_DECIBELS;
}

} // namespace orbisk::AudioConvertor
