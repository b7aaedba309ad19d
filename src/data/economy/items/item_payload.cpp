#include "data/economy/items/item_payload.h"

namespace orbisk::qel3 {

Json ItemUnlockCondition::Serialize() const
{
    return JsonObject{{STUDY_SUBJECT_ID_KEY, m_studySubjectId},
                      {VALUE_KEY, m_value},
                      {SERIALIZER_VERSION_KEY, SerializatorVersion()}};
}

void ItemUnlockCondition::MapFields(const JsonFields& fields)
{
    fields.Required(STUDY_SUBJECT_ID_KEY, m_studySubjectId);
    fields.Required(VALUE_KEY, m_value);
}

void ItemPayload::MapFields(const JsonFields& fields)
{
    fields.Required(NAME_KEY, m_name);
    fields.Required(DESCRIPTION_KEY, m_description);
    fields.Required(OBJECT_NAME_KEY, m_objectName);
    fields.Required(PRICE_KEY, m_price);
    fields.Required(UNLOCK_LEVEL_KEY, m_unlockLevel);
    fields.Required(CATEGORY_KEY, m_category);
    fields.Required(SET_KEY, m_set);
    fields.Required(TYPE_KEY, m_type);
    fields.Since(1).Required(VISIBLE_IN_STORE_KEY, m_visible);
    fields.Since(1).Required(CONDITIONS_KEY, m_conditions);
}

} // namespace orbisk::qel3
