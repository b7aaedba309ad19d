#pragma once

#include "core/json/qel3_json_object.h"
#include "core/values/localized_string.h"

namespace orbisk::qel3 {

/// What a pupil gets for a task. The reward data says which of money, experience, an item and a skill; one reward may
/// give several. Its amounts and ids are decimal texts.
class RewardPayload : public QEL3JsonObject {
public:
    static constexpr char ACTION_KEY[] = "action";
    static constexpr char NAME_KEY[] = "name";
    static constexpr char ICON_NAME_KEY[] = "icon_name";
    static constexpr char IS_LOCAL_KEY[] = "local";
    static constexpr char TAKE_MANUALLY_KEY[] = "take_manually";
    static constexpr char USERDATA_KEY[] = "userdata";
    static constexpr char USERDATA_ITEM_KEY_KEY[] = "key";
    static constexpr char USERDATA_ITEM_VALUE_KEY[] = "value";

    // The reserved keys of the reward data
    static constexpr char USERDATA_KEY_MONEY_AMOUNT[] = "money";
    static constexpr char USERDATA_KEY_STUDY_SUBJECT_ID[] = "exp_id";
    static constexpr char USERDATA_KEY_SKILL_ID[] = "skill_id";
    static constexpr char USERDATA_KEY_ITEM_UUID[] = "item";
    static constexpr char USERDATA_KEY_EXPERIENCE_AMOUNT[] = "exp";
    static constexpr char USERDATA_KEY_SKILL_AMOUNT[] = "skill";
    static constexpr char USERDATA_KEY_ITEM_TYPE[] = "item_type";

    static std::vector<std::string> ReserverUserdataKeys();

    int SerializatorVersion() const override { return 2; }

    const std::string& Action() const { return Checked(m_action); }
    const LocalizedString& Name() const { return Checked(m_name); }
    const std::string& IconName() const { return Checked(m_iconName); }
    bool IsLocal() const { return Checked(m_isLocal); }
    bool TakeManually() const { return Checked(m_takeManually); }

    void SetName(LocalizedString name) { Checked(m_name) = std::move(name); }
    void SetIconName(std::string name) { Checked(m_iconName) = std::move(name); }

    /// A value of the reward data; empty for a key that it lacks.
    std::string Item(const std::string& key) const;
    /// A new key goes to the end of the key list. Without a value, the key is removed.
    void SetItem(const std::string& key, std::optional<std::string> value);
    bool UserdataHasKey(const std::string& key) const;

    /// The keys that get written, in that order: a key that came more than once is written as often, each time with
    /// the value that came last.
    std::vector<std::string> UserDataKeys() const;
    std::vector<std::string> NotUsedReservedUserdataKeys() const;

private:
    void MapFields(const JsonFields& fields) override;
    void ReadUserdata(const Json& entries);
    JsonArray WriteUserdata() const;

    std::string m_action;
    LocalizedString m_name;
    std::string m_iconName = "000_default";
    bool m_isLocal = false;
    bool m_takeManually = true;
    struct UserdataEntry {
        std::string key;
        std::string value;
    };
    /// The entries in the order they are written, the last of a key holding its value. A reward has a few, and every
    /// task names its rewards: a list of them holds less than a map beside a list of its keys.
    std::vector<UserdataEntry> m_userdata;
};

} // namespace orbisk::qel3
