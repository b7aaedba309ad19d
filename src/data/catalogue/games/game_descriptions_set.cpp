/*
 * Maps an owner and platform names from JSON, and matches them against the current platform.
 */
#include "data/catalogue/games/game_descriptions_set.h"

#include "core/service/helper.h"

namespace orbisk::qel3 {

bool GameDescriptionsSet::ContainsCurrentPlatform() const
{
    // Platforms() refers to m_platforms itself, so the iterators are comparable; an empty list
    // gives false.
    return std::ranges::find(Platforms(), Helper::GetPlatform()) != m_platforms.end();
}

void GameDescriptionsSet::MapFields(const JsonFields& fields)
{
    fields.Required("username", m_username);
    fields.Required("platforms", m_platforms);
}

} // namespace orbisk::qel3
