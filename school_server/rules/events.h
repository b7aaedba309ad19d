#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// Applies an event and acknowledges it. One with an unknown key has no effect; nor has one that the rules turn down,
/// whose `refusal` then says why. A malformed one throws, and is not acknowledged.
void HandleEvent(School& school, ReceivedEvent& event);

} // namespace orbisk::school
