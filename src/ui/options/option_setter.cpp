#include "ui/options/option_setter.h"

#include "platform/log.h"

#include <algorithm>

namespace orbisk {

bool IsAuthored(const void* reference, std::string_view name)
{
    if (!reference)
        LogError(std::string(name) + " is not set! Please set it in inspector");
    return reference != nullptr;
}

int Stepped(int index, StepDirection::Way way, int count)
{
    // A stored value is not checked, and may lie anywhere.
    const int known = std::clamp(index, 0, count - 1);
    return std::clamp(way == StepDirection::Increase ? known + 1 : known - 1, 0, count - 1);
}

} // namespace orbisk
