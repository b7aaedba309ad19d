#pragma once

#include "ui/cards/sprite_info.h"

namespace orbisk::qel3 {
class RewardPayload;
class StudySubjectPayload;
} // namespace orbisk::qel3

/// Icon names paired with the hub's icon atlas, which is null until it has arrived after a sign-in.
namespace orbisk::QELIcons {

inline constexpr char DEFAULT_ICON_NAME[] = "000_default";

/// The first atlas that the hub had is kept for good.
std::shared_ptr<const SpriteAtlas> Atlas();

SpriteInfo GetIcon();
SpriteInfo GetIcon(const qel3::RewardPayload& reward);
SpriteInfo GetIcon(const qel3::StudySubjectPayload& subject);

} // namespace orbisk::QELIcons
