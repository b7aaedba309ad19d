#pragma once

#include "platform/runtime/clock.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orbisk {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound on one channel. Once it is shared it never changes, so any thread may read it.
///
/// Its samples are in memory of its own, or, for a long packaged file that already holds them as they are played, in
/// the file's mapping: then a piece such as the music takes memory only for the part that has been played, and the
/// system may take even that back, as it is the file's.
struct AudioClip {
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

    /// The packaged `sounds/<path>.wav`, named after the last step of the path. Null if there is none; a damaged file
    /// is logged too.
    static AudioClipPtr Load(std::string_view path);

    /// From 16-bit PCM, with the channels mixed down. Throws `FormatError` for anything else.
    static AudioClip FromWav(std::string name, std::string_view file);

    Seconds Length() const { return Seconds(static_cast<double>(samples.size()) / sampleRate); }
    /// Whether the samples are read from the file's mapping rather than copied.
    bool IsMapped() const { return m_isMapped; }

    std::string name;
    int sampleRate = 44100;
    std::span<const std::int16_t> samples;

private:
    AudioClip() = default;

    /// What `samples` points into.
    std::shared_ptr<const void> m_storage;
    bool m_isMapped = false;
};

} // namespace orbisk
