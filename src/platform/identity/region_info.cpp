/*
 * Accepts a region code only if its upper-case form equals an entry of ICU's country list, which
 * ends with a null pointer.
 */
#include "platform/identity/region_info.h"

#include "platform/errors.h"
#include "platform/text/unicode.h"

#include <unicode/uloc.h>

namespace orbisk {

RegionInfo::RegionInfo(std::string_view code) : m_code(ToUpper(code))
{
    for (const char* const* listed = uloc_getISOCountries(); *listed; ++listed) {
        if (m_code == *listed)
            return;
    }
    throw ArgumentError("Unknown region code: " + std::string(code));
}

} // namespace orbisk
