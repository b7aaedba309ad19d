#pragma once

#include "core/json/qel3_json_object.h"
#include "core/values/localized_string.h"

namespace orbisk::qel3 {

/// An amount in a study subject that an item asks for. The client carries it and checks nothing.
class ItemUnlockCondition : public QEL3JsonObject {
public:
    static constexpr char STUDY_SUBJECT_ID_KEY[] = "study_subject_id";
    static constexpr char VALUE_KEY[] = "value";

    int SerializatorVersion() const override { return 0; }

    int StudySubjectId() const { return m_studySubjectId; }
    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }

    /// This form has its version last.
    Json Serialize() const override;

private:
    void MapFields(const JsonFields& fields) override;

    int m_studySubjectId = 0;
    int m_value = 0;
};

/// Something that a user can own. Goods and owned items name it by its container's uuid.
class ItemPayload : public QEL3JsonObject {
public:
    static constexpr char NAME_KEY[] = "name";
    static constexpr char DESCRIPTION_KEY[] = "description";
    static constexpr char OBJECT_NAME_KEY[] = "object_name";
    static constexpr char PRICE_KEY[] = "price";
    static constexpr char UNLOCK_LEVEL_KEY[] = "unlock_level";
    static constexpr char CATEGORY_KEY[] = "category";
    static constexpr char SET_KEY[] = "set";
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char VISIBLE_IN_STORE_KEY[] = "visible";
    static constexpr char CONDITIONS_KEY[] = "conditions";

    int SerializatorVersion() const override { return 1; }

    const LocalizedString& Name() const { return Checked(m_name); }
    const LocalizedString& Description() const { return Checked(m_description); }
    const std::string& ObjectName() const { return Checked(m_objectName); }
    int Price() const { return Checked(m_price); }
    int UnlockLevel() const { return Checked(m_unlockLevel); }
    const std::string& Category() const { return Checked(m_category); }
    const std::string& Set() const { return Checked(m_set); }
    const std::string& Type() const { return Checked(m_type); }
    bool VisibleInStore() const { return Checked(m_visible); }
    const std::vector<ItemUnlockCondition>& Conditions() const { return Checked(m_conditions); }

    void SetName(LocalizedString name) { Checked(m_name) = std::move(name); }
    void SetDescription(LocalizedString description) { Checked(m_description) = std::move(description); }
    void SetType(std::string type) { Checked(m_type) = std::move(type); }

private:
    void MapFields(const JsonFields& fields) override;

    LocalizedString m_name;
    LocalizedString m_description;
    std::string m_objectName;
    int m_price = 0;
    int m_unlockLevel = 0;
    std::string m_category = "Undefined";
    std::string m_set = "default";
    std::string m_type = "undefined";
    bool m_visible = false;
    std::vector<ItemUnlockCondition> m_conditions;
};

} // namespace orbisk::qel3
