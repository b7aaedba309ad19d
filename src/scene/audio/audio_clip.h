#pragma once

#include "platform/runtime/clock.h"

#include <memory>
#include <string>
#include <vector>

namespace orbisk {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound in memory, on one channel. Once it is shared it never changes, so any thread may read it.
struct AudioClip {
    /// The packaged `sounds/<path>.wav`, named after the last step of the path. Null if there is none; a damaged file
    /// is logged too.
    static AudioClipPtr Load(std::string_view path);

    /// From 16-bit PCM, with the channels mixed down. Throws `FormatError` for anything else.
    static AudioClip FromWav(std::string name, std::string_view file);

    Seconds Length() const { return Seconds(static_cast<double>(samples.size()) / sampleRate); }

    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

} // namespace orbisk
