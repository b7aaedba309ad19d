/*
 * Maps a question to and from JSON in one pass, MapFields, that serves both directions: a Source()
 * that is not null means reading, and null means writing. The type goes first, because MapContent
 * decides by it whether there is an answer object to handle. The factory supplies the concrete
 * user data and answer object, while the adders keep an id from entering its list twice.
 */
#include "data/catalogue/questions/question_payload.h"

#include "core/factory.h"
#include "platform/collections/lists.h"

namespace orbisk::qel3 {

void QuestionPayload::SetSSA(std::shared_ptr<ISSAQuestion> question)
{
    if (question) {
        Checked(m_contentSSA) = std::move(question);
        m_type = QuestionType::SelectSingleAnswer;
    }
}

IUserData& QuestionPayload::Userdata() const
{
    // Filled in on first access, also through a const question, which is why the member is
    // mutable.
    if (!Checked(m_userData))
        m_userData = Factory::Instance().CreateUserdata();
    return *m_userData;
}

void QuestionPayload::AddStudySubjectId(int id)
{
    AppendUnique(Checked(m_studySubjects), id);
}

bool QuestionPayload::RemoveStudySubjectId(int id)
{
    return EraseFirst(Checked(m_studySubjects), id);
}

void QuestionPayload::AddCurriculumNode(int uid)
{
    AppendUnique(Checked(m_curriculumNodes), uid);
}

bool QuestionPayload::RemoveCurriculumNode(int uid)
{
    return EraseFirst(Checked(m_curriculumNodes), uid);
}

void QuestionPayload::MapFields(const JsonFields& fields)
{
    // Has to stay ahead of MapContent: otherwise a question being read would choose its content by
    // the type it had before.
    fields.Required(TYPE_KEY, m_type);
    MapContent(fields);
    fields.Required(STUDY_SUBJECTS_KEY, m_studySubjects);
    fields.Required(CURRICULUM_NODES_KEY, m_curriculumNodes);
    fields.Since(1).Required(LANGUAGE_KEY, m_primaryContentLanguage);
    // Version 2 alone holds the preview as a bare string, which is wrapped in a WebP reference
    // here, so that PreviewFile() has one form for callers.
    if (const Json* source = fields.Since(2).Until(2).Source())
        m_file = Make<RemoteFileData>(RemoteFileType::WebP, Read<std::string>(*source, PREVIEW_KEY));
    fields.Since(3).Required(PREVIEW_FILE_KEY, m_file);
}

/// The two members whose classes the factory decides.
void QuestionPayload::MapContent(const JsonFields& fields)
{
    const bool hasContent = m_type == QuestionType::SelectSingleAnswer;
    if (const Json* source = fields.Source()) {
        // Dropped first, so that Userdata() makes a new object and one handed in through
        // SetUserdata is not overwritten.
        m_userData.reset();
        Userdata().SetRawCopy(Member(*source, USERDATA_KEY));
        if (hasContent) {
            m_contentSSA = Factory::Instance().CreateSSAQuestion();
            m_contentSSA->Deserialize(Member(*source, CONTENT_KEY));
        }
        return;
    }
    // With no answer object set, a newly made one is written, so that a question of this type
    // still has its content key.
    if (hasContent)
        fields.Write(CONTENT_KEY, (m_contentSSA ? m_contentSSA : Factory::Instance().CreateSSAQuestion())->Serialize());
    fields.Write(USERDATA_KEY, Userdata().RawCopy());
}

} // namespace orbisk::qel3
