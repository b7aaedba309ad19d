#pragma once

/// Between the mixer's decibels (-80 to 0) and a slider's value (0 to 1).
namespace orbisk::AudioConvertor {

float DecibelsToLinear(float decibels);
float LinearToDecibels(float linear);

} // namespace orbisk::AudioConvertor
