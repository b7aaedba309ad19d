#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// Puts a reward in the user's table, where it waits to be taken. Returns its id there.
int OfferReward(School& school, const std::string& login, const std::string& rewardUuid);
/// Offers a reward that is taken by hand, and pays any other at once.
void EarnReward(School& school, const std::string& login, const std::string& rewardUuid);
/// Pays a waiting reward and drops its entry, so that it is paid only once.
void TakeReward(School& school, const std::string& login, int id);
void MarkRewardViewed(School& school, const std::string& login, int id);

} // namespace orbisk::school
