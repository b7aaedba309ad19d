/*
 * Pairs icon names with one atlas, which is cached in the runtime and fetched from the hub on
 * demand. Each GetIcon goes through Atlas(), so the first call after the hub has its atlas fills
 * the cache for all later ones.
 */
#include "hub/shell/themes/qel_icons.h"

#include "data/economy/rewards/reward_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "hub/shell/flows/hub_facts.h"
#include "platform/runtime/runtime.h"

namespace orbisk::QELIcons {
namespace {

struct Cache {
    std::shared_ptr<const SpriteAtlas> atlas;
};

} // namespace

std::shared_ptr<const SpriteAtlas> Atlas()
{
    // Has to be a reference, or the assignment below would not reach the cache. While the cached
    // pointer is null, each call asks the hub again; without a hub the result stays null.
    auto& atlas = Runtime::Get<Cache>().atlas;
    if (const HubFacts* hub = HubFacts::Current(); hub && !atlas)
        atlas = hub->GetIconAtlas();
    return atlas;
}

SpriteInfo GetIcon()
{
    return {DEFAULT_ICON_NAME, Atlas()};
}

SpriteInfo GetIcon(const qel3::RewardPayload& reward)
{
    return {reward.IconName(), Atlas()};
}

SpriteInfo GetIcon(const qel3::StudySubjectPayload& subject)
{
    return {subject.IconName(), Atlas()};
}

} // namespace orbisk::QELIcons
