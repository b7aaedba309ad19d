#pragma once

#include "core/loading/downloadable.h"
#include "data/player/player_data.h"

namespace orbisk::qel3 {

// In private_items.h
class IMoneyAccountsData;
class IOwnedItemsData;
class IOwnedRewardsData;
class IPrivateCredentials;
class IPrivateLibrary;
class ITasksData;

/// What only the signed-in user may know. A load asks for the parts that are switched on and not ready yet.
class IPlayerPrivateData : public virtual IDownloadable<IPlayerPrivateData>, public virtual IPlayerData {
public:
    virtual std::shared_ptr<IMoneyAccountsData> MoneyAccounts() const = 0;
    virtual std::shared_ptr<IOwnedItemsData> OwnItems() const = 0;
    virtual std::shared_ptr<IOwnedRewardsData> OwnRewards() const = 0;
    virtual std::shared_ptr<ITasksData> Tasks() const = 0;
    virtual std::shared_ptr<ITasksData> DoneTasks() const = 0;
    virtual std::shared_ptr<IPrivateCredentials> Credentials() const = 0;
    virtual std::shared_ptr<IPrivateLibrary> Library() const = 0;
};

} // namespace orbisk::qel3
