#pragma once

#include "core/values/user_data.h"
#include "data/catalogue/questions/question.h"

namespace orbisk::qel3 {

enum class QuestionType : int { SelectSingleAnswer = 1, TypeUintAnswer = 2 };

/// A question as the server keeps it, with the subjects and the curriculum nodes that it belongs to.
class QuestionPayload : public QEL3JsonObject {
public:
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char CONTENT_KEY[] = "content";
    static constexpr char USERDATA_KEY[] = "userdata";
    static constexpr char STUDY_SUBJECTS_KEY[] = "study_subjects";
    static constexpr char CURRICULUM_NODES_KEY[] = "curriculum_nodes";
    static constexpr char LANGUAGE_KEY[] = "language";
    static constexpr char PREVIEW_KEY[] = "preview";
    static constexpr char PREVIEW_FILE_KEY[] = "preview_file";

    int SerializatorVersion() const override { return 3; }

    QuestionType Type() const { return Checked(m_type); }
    /// May be null. Setting it selects its type, and setting null does nothing.
    const std::shared_ptr<ISSAQuestion>& SSA() const { return Checked(m_contentSSA); }
    void SetSSA(std::shared_ptr<ISSAQuestion> question);
    IUserData& Userdata() const;

    // Adding what is there already does nothing, and removing tells whether it was there.
    Indexator<int> StudySubjectsIds() const { return Checked(m_studySubjects); }
    void AddStudySubjectId(int id);
    bool RemoveStudySubjectId(int id);
    Indexator<int> CurriculumNodesUIDs() const { return Checked(m_curriculumNodes); }
    void AddCurriculumNode(int uid);
    bool RemoveCurriculumNode(int uid);

    const std::string& PrimaryContentLanguage() const { return Checked(m_primaryContentLanguage); }
    /// Never null: no picture is a reference without a uuid.
    const std::shared_ptr<RemoteFileData>& PreviewFile() const { return Checked(m_file); }

protected:
    void SetType(QuestionType type) { Checked(m_type) = type; }
    void SetUserdata(std::shared_ptr<IUserData> userData) { Checked(m_userData) = std::move(userData); }

    void MapFields(const JsonFields& fields) override;

private:
    void MapContent(const JsonFields& fields);

    QuestionType m_type = QuestionType::SelectSingleAnswer;
    std::shared_ptr<ISSAQuestion> m_contentSSA;
    mutable std::shared_ptr<IUserData> m_userData;
    std::vector<int> m_studySubjects;
    std::vector<int> m_curriculumNodes;
    std::string m_primaryContentLanguage;
    std::shared_ptr<RemoteFileData> m_file = Make<RemoteFileData>();
};

} // namespace orbisk::qel3
