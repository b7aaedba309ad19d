/*
 * Keeps the one user profile in the Runtime registry, and fills it from the factory on first use
 * unless Init came earlier.
 */
#include "data/player/player_profile.h"

#include "core/factory.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

IPlayerProfile& PlayerProfile::Instance()
{
    if (!Runtime::Find<IPlayerProfile>())
        Init(Factory::Instance().CreatePlayerProfile());
    return Runtime::Get<IPlayerProfile>();
}

void PlayerProfile::Init(std::shared_ptr<IPlayerProfile> profile)
{
    Runtime::Provide<IPlayerProfile>(std::move(profile));
}

} // namespace orbisk::qel3
