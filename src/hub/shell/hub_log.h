#pragma once

#include "platform/log.h"

#include <string>

namespace orbisk {

/// The form of the hub's log lines: `text`, " at : " and the seconds since the start.
std::string AtNow(std::string_view text);

} // namespace orbisk
