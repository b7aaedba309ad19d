#pragma once

#include "platform/storage/temporary_folder.h"

namespace orbisk::test {

using TempFolder = TemporaryFolder;

} // namespace orbisk::test
