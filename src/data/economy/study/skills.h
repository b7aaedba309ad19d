#pragma once

#include "core/values/localized_string.h"
#include "data/economy/read_only_payload.h"

#include <map>

namespace orbisk::qel3 {

/// One skill of the service's catalogue.
class SkillPayload : public QEL3JsonObject {
public:
    static constexpr int DEFAULT_ID = -1;
    static constexpr char ID_KEY[] = "id";
    static constexpr char NAME_KEY[] = "name";
    static constexpr char ICONT_NAME_KEY[] = "icon_name";

    int SerializatorVersion() const override { return 0; }

    int Id() const { return Checked(m_id); }
    const LocalizedString& Name() const { return Checked(m_name); }
    const std::string& IconName() const { return Checked(m_iconName); }

    void SetId(int id) { m_id = id; }
    void SetName(LocalizedString name) { m_name = std::move(name); }
    void SetIconName(std::string name) { m_iconName = std::move(name); }

private:
    void MapFields(const JsonFields& fields) override;

    int m_id = DEFAULT_ID;
    LocalizedString m_name;
    std::string m_iconName;
};

/// A user's value of each skill: the payload of "0005_skill". A skill that is listed twice fails the read.
class SkillsTablePayload : public ReadOnlyPayload {
public:
    static constexpr char CONTENT_KEY[] = "content";
    static constexpr char SKILL_ID_KEY[] = "skill_id";
    static constexpr char SKILL_VALUE_KEY[] = "value";

    int SerializatorVersion() const override { return 0; }

    void DeserializeVersion(const Json& json, int version) override;

private:
    std::map<int, int> m_skillsTable;
};

} // namespace orbisk::qel3
