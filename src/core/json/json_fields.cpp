/*
 * Writes one key, replacing any earlier value; reading passes ignore it.
 */
#include "core/json/json_fields.h"

namespace orbisk::qel3 {

void JsonFields::Write(std::string_view key, Json value) const
{
    if (m_target)
        m_target->insert_or_assign(key, std::move(value));
}

} // namespace orbisk::qel3
