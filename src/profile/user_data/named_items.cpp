#include "profile/user_data/named_items.h"

#include "platform/log.h"

namespace orbisk::qel3 {

void UserIndexedInfo::DoOnContainerTaken()
{
    if (!HoldsOwnContainer())
        LogWarning("User Index Container (type33) not found");
    PublicTable::DoOnContainerTaken();
}

} // namespace orbisk::qel3
