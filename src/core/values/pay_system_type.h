#pragma once

#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

/// How a purchase is paid.
enum class PaySystemType : int { Undefined = 0, Hollent = 1 };
ORBISK_ENUM_NAMES(PaySystemType, Undefined, Hollent);

} // namespace orbisk::qel3
