/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "platform/storage/temporary_folder.h"

#include "platform/errors.h"

#include <cstdlib>

namespace orbisk {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "orbisk-XXXXXX";
    // mkdtemp replaces the X's inside the buffer itself, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw IoError("Cannot create " + pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace orbisk
