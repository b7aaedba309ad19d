/*
 * Makes a uniquely named folder under the system's temporary one, and removes it with its contents
 * on destruction.
 */
#include "support/temp_folder.h"

#include "platform/errors.h"

#include <cstdlib>

namespace orbisk::test {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "orbisk-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw IoError("Cannot create " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code `remove_all` reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace orbisk::test
