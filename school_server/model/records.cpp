/*
 * Derives a fixed uuid from a label through its MD5 digest.
 */
#include "school_server/model/records.h"

#include "platform/crypto/crypto.h"

namespace orbisk::school {

std::string UuidOf(std::string_view label)
{
    return ToHex(Md5(label));
}

} // namespace orbisk::school
