/*
 * Checks the version before the base class reads a field, so a record of another version throws
 * and leaves the object as it was.
 */
#include "data/catalogue/tutoring/first_version_object.h"

#include "platform/errors.h"

namespace orbisk::qel3 {

void FirstVersionObject::DeserializeVersion(const Json& json, int version)
{
    RequireFirstVersion(version);
    QEL3JsonObject::DeserializeVersion(json, version);
}

void FirstVersionObject::RequireFirstVersion(int version)
{
    if (version != 0)
        throw NotImplementedError(fmt::format("There is no reader for version {}", version));
}

} // namespace orbisk::qel3
