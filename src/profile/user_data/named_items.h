#pragma once

#include "core/containers/simple_containers.h"
#include "core/service/constants.h"
#include "data/economy/study/skills.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "profile/user_data/user_container_item.h"

// The items that are complete as soon as their container is read: each is an interface, a container and a name.
namespace orbisk::qel3 {

template <class T, class CONTAINER, const char* KEY, IfMissing IF_MISSING = IfMissing::Empty>
class PublicTable : public UserPublicDataAbstractItem<T, CONTAINER>, public virtual T {
public:
    explicit PublicTable(std::string username)
        : UserPublicDataAbstractItem<T, CONTAINER>(std::move(username), KEY, IF_MISSING)
    {}
};

template <class T, class PAYLOAD, const char* KEY, IfMissing IF_MISSING = IfMissing::Empty>
class PrivateTable : public UserPrivateDataAbstractItem<T, JsonContainer<PAYLOAD>>, public virtual T {
public:
    PrivateTable() : UserPrivateDataAbstractItem<T, JsonContainer<PAYLOAD>>(KEY, IF_MISSING) {}
};

class Level : public PublicTable<INumberData, IntContainer, Constants::USER_PUBLIC_DATA_LEVEL_KEY> {
public:
    using PublicTable::PublicTable;
};

class UserExperience : public PublicTable<IExperienceData, JsonContainer<ExperienceTablePayload>,
                                          Constants::USER_PUBLIC_DATA_EXPERIENCE_KEY> {
public:
    using PublicTable::PublicTable;

protected:
    /// A pupil of some years has tens of thousands of entries, megabytes of answer.
    bool ReadsLongAnswersAway() const override { return true; }
};

class UserCredentials : public PublicTable<ICredentialsData, JsonContainer<CredentialsPayload>,
                                           Constants::USER_PUBLIC_DATA_CREDENTIALD_KEY, IfMissing::Fail> {
public:
    using PublicTable::PublicTable;
};

class UserVotes : public PublicTable<IVotesData, JsonContainer<VotesTablePayload>, Constants::USER_PUBLIC_DATA_VOTES> {
public:
    using PublicTable::PublicTable;
};

class UserIndexedInfo : public PublicTable<IIndexedInfoData, JsonContainer<IndexedInfoPayload>,
                                           Constants::USER_PUBLIC_DATA_INDEXEDINFO_KEY> {
public:
    using PublicTable::PublicTable;

private:
    void DoOnContainerTaken() override;
};

class IslandConfig : public PublicTable<IJsonData, JsonDataContainer, Constants::USER_PUBLIC_DATA_ISLAND_CONFIG_KEY> {
public:
    using PublicTable::PublicTable;

    Json Source() const override { return Value(); }
};

class UserSkills : public UserPublicDataAbstractItem<UserSkills, JsonContainer<SkillsTablePayload>> {
public:
    explicit UserSkills(std::string username)
        : TypedUserItem(std::move(username), Constants::USER_PUBLIC_DATA_SKILL_KEY, IfMissing::Empty)
    {}
};

/// Any public container of a user, as raw JSON.
class AnonymousData : public UserPublicDataAbstractItem<AnonymousData, JsonDataContainer> {
public:
    AnonymousData(std::string username, std::string key)
        : TypedUserItem(std::move(username), std::move(key), IfMissing::Fail)
    {}

    std::string ToString() const override { return "Container: " + Checked(GetPublicDataKey()); }
};

class UserItems : public PrivateTable<IOwnedItemsData, OwnedItemsTablePayload, Constants::USER_PRIVATE_DATA_ITEMS_KEY> {
};

class UserMoneyAccounts : public PrivateTable<IMoneyAccountsData, AccountsTablePayload,
                                              Constants::USER_PRIVATE_DATA_MONEY_ACCOUNTS, IfMissing::Fail> {};

class UserPrivateCredentials : public PrivateTable<IPrivateCredentials, PrivateCredentialsPayloadDebuggingWrapper,
                                                   Constants::USER_PRIVATE_DATA_CREDENTIALS, IfMissing::Fail> {};

inline constexpr char USER_PRIVATE_DATA_LIBRARY_KEY[] = "8015_library";

class UserPrivateLibrary : public PrivateTable<IPrivateLibrary, PrivateLibraryPayload, USER_PRIVATE_DATA_LIBRARY_KEY> {
};

} // namespace orbisk::qel3
