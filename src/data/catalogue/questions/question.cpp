/*
 * Reads and writes questions and answers as JSON, putting the pieces back in order after reading.
 */
#include "data/catalogue/questions/question.h"

#include "platform/collections/lists.h"

namespace orbisk::qel3 {

void Answer::MapFields(const JsonFields& fields)
{
    fields.Required(CONTENT_KEY, m_content);
    // Reading fills `m_content` directly, past the setter, so it is sorted here.
    if (fields.Source())
        SetContent(m_content);
    fields.Required(IS_RIGHT_KEY, m_isRight);
}

Json AbstractQuestion::Serialize() const
{
    JsonObject json{{BASE_SERIALIZER_VERSION_KEY, 0}, {QUESTION_KEY, ToJsonValue(Checked(m_question))}};
    const Json ofItsKind = QEL3JsonObject::Serialize();
    // The kind's members are added last and replace any of the same name, so a kind must not use
    // the two keys above.
    for (const auto& member : AsObject(ofItsKind))
        json[member.key()] = member.value();
    return json;
}

void AbstractQuestion::Deserialize(const Json& json)
{
    // With another version the question held before stays, while the kind's fields are still read.
    if (Read<int>(json, BASE_SERIALIZER_VERSION_KEY) == 0)
        SetQuestion(Read<DataSet::List>(json, QUESTION_KEY));
    QEL3JsonObject::Deserialize(json);
}

bool SSAQuestion::RemoveAnswer(const std::shared_ptr<Answer>& answer)
{
    return EraseFirst(Checked(m_answers), answer);
}

} // namespace orbisk::qel3
