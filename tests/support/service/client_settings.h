#pragma once

#include "school_server/school_server.h"

namespace orbisk::test {

/// Makes `server` the default server of the open runtime: writes its description into the data folder, trusts its
/// certificate, and sets the push port and the addresses of the outside services that it stands in for.
void PointClientAt(const school::SchoolServer& server);

} // namespace orbisk::test
