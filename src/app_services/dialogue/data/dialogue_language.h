#pragma once

#include "platform/runtime/runtime.h"

#include <string>

namespace orbisk {

/// The language in which conversations run.
struct DialogueLanguage {
    static DialogueLanguage& Instance() { return Runtime::Get<DialogueLanguage>(); }

    /// As "uk"; empty until one is chosen.
    std::string Code;
};

} // namespace orbisk
