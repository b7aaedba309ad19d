#pragma once

#include "core/loading/downloadable.h"
#include "data/economy/items/owned_items_table_payload.h"
#include "data/economy/money/accounts_table_payload.h"
#include "data/economy/rewards/owned_rewards_table_payload.h"
#include "data/economy/user/private_credentials_payload.h"
#include "data/economy/user/private_library_payload.h"
#include "data/player/value_holder.h"

// What only the signed-in user may know. Each item reloads by itself when the server reports a change, and tells so by
// `OnLoaded`. While nobody is signed in, `Load` does nothing. Check `IsReady` before reading a table.
namespace orbisk::qel3 {

class TaskContainer;
class TaskInstanceContainer;

class IOwnedItemsData : public virtual IDownloadable<IOwnedItemsData>,
                        public virtual IValueHolder<std::shared_ptr<OwnedItemsTablePayload>> {
public:
    /// Null for an item that the user does not own.
    std::shared_ptr<OwnedItemData> Item(const std::string& uuid) const { return Value()->Item(uuid); }
    int Count() const { return static_cast<int>(Value()->Items().size()); }
    OwnedItemsTablePayload::Entries All() const { return Value()->Items(); }
};

/// Ready once the table and every reward that it names have arrived.
class IOwnedRewardsData : public virtual IDownloadable<IOwnedRewardsData>,
                          public virtual IValueHolder<std::shared_ptr<OwnedRewardsTablePayload>> {
public:
    /// The first grant of that reward; null if there is none, or while the table is not ready.
    virtual std::shared_ptr<OwnedRewardData> Item(const std::string& uuid) const = 0;
    /// The reward itself; null unless the running or last load has fetched it.
    virtual std::shared_ptr<RewardContainer> Reward(const std::string& uuid) const = 0;
    int Count() const { return static_cast<int>(Value()->Rewards().size()); }
    int MaxId() const { return Value()->MaxId(); }
    /// Empty while the table is not ready.
    OwnedRewardsTablePayload::Entries All() const
    {
        return IsReady() ? Value()->Rewards() : OwnedRewardsTablePayload::Entries();
    }
};

/// The assigned or the done tasks. Ready once the table and every instance that it names have arrived.
class ITasksData : public virtual IDownloadable<ITasksData> {
public:
    using TaskPtr = std::shared_ptr<TaskInstanceContainer>;

    /// Any instance of the current table, subtasks included; or null.
    virtual TaskPtr Item(const std::string& uuid) const = 0;
    /// In the order of arrival: the assigned root tasks, or every done task that has been seen.
    virtual std::vector<TaskPtr> All() const = 0;
    virtual int Count() const = 0;
    /// The first of `All()` that was made from that template; or null.
    virtual TaskPtr GetInstanceByTemplate(const std::string& templateUUID) const = 0;
    virtual TaskPtr GetInstanceByTemplate(const TaskContainer& taskTemplate) const = 0;
};

class IMoneyAccountsData : public virtual IDownloadable<IMoneyAccountsData>,
                           public virtual IValueHolder<std::shared_ptr<AccountsTablePayload>> {
public:
    /// Throws InvalidOperationError for a currency without an account.
    AccountInfo Item(CurrencyInfo currency) const { return Value()->Item(currency); }
    int Count() const { return Value()->Count(); }
    Indexator<AccountInfo> All() const { return Value()->Accounts(); }
};

class IPrivateCredentials : public virtual IDownloadable<IPrivateCredentials>,
                            public IEditableValueHolder<PrivateCredentialsPayloadDebuggingWrapper> {
public:
    std::string Email() const { return Value()->EmailAddress(); }
    /// An invalid address is logged, and the old one stays.
    void SetEmail(std::string_view address) { Value()->SetEmailAddress(address); }
};

class IPrivateLibrary : public virtual IDownloadable<IPrivateLibrary>,
                        public virtual IValueHolder<std::shared_ptr<PrivateLibraryPayload>> {
public:
    /// The first entry of exactly that name, or null.
    std::shared_ptr<PrivateLibraryItem> GetItem(std::string_view bookTechnicalName) const
    {
        return Value()->GetItem([&](const auto& book) { return book.BookTechnicalName() == bookTechnicalName; });
    }
    bool ContainsItem(std::string_view bookTechnicalName) const { return GetItem(bookTechnicalName) != nullptr; }
};

} // namespace orbisk::qel3
