/*
 * Models questions and their answers, both made of sorted `DataSet` pieces. `AbstractQuestion`
 * handles what is asked and leaves the rest to the kind's `MapFields`, so that both layers land in
 * one JSON object, each with its own version.
 */
#pragma once

#include "core/base/indexator.h"
#include "data/catalogue/questions/data_set.h"

namespace orbisk::qel3 {

class Answer : public QEL3JsonObject {
public:
    static constexpr char CONTENT_KEY[] = "content";
    static constexpr char IS_RIGHT_KEY[] = "is_right";

    int SerializatorVersion() const override { return 0; }

    /// Kept sorted.
    Indexator<std::shared_ptr<DataSet>> Content() const { return Checked(m_content); }
    // Takes the list by value, so sorting does not disturb the caller's copy. Pieces with orders
    // 2, 0, 1 are kept as 0, 1, 2.
    void SetContent(DataSet::List content) { Checked(m_content) = DataSet::Sorted(std::move(content)); }
    bool IsRight() const { return Checked(m_isRight); }

private:
    void MapFields(const JsonFields& fields) override;

    DataSet::List m_content;
    // Each answer carries its own flag; nothing here limits a question to a single right one.
    bool m_isRight = false;
};

class IQuestion : public virtual IJsonSerializable {
public:
    /// What is asked. Kept sorted.
    virtual Indexator<std::shared_ptr<DataSet>> Question() const = 0;
    virtual void SetQuestion(DataSet::List content) = 0;
};

/// A question to which one answer is selected.
class ISSAQuestion : public virtual IQuestion {
public:
    // In the order they were added or read, not sorted as the pieces are.
    virtual Indexator<std::shared_ptr<Answer>> Answers() const = 0;
    virtual int AnswersCount() const = 0;
    virtual void AddAnswer(std::shared_ptr<Answer> answer) = 0;
    /// False if the question does not have it.
    virtual bool RemoveAnswer(const std::shared_ptr<Answer>& answer) = 0;
};

/// What all kinds of question share. It has a version of its own, and shares one JSON object with its kind.
class AbstractQuestion : public QEL3JsonObject, public virtual IQuestion {
public:
    // A key apart from the kind's version, since both are stored in the same object.
    static constexpr char BASE_SERIALIZER_VERSION_KEY[] = "sv_depth_1";
    static constexpr char QUESTION_KEY[] = "question";

    Indexator<std::shared_ptr<DataSet>> Question() const override { return Checked(m_question); }
    void SetQuestion(DataSet::List content) override { Checked(m_question) = DataSet::Sorted(std::move(content)); }

    Json Serialize() const override;
    using QEL3JsonObject::Deserialize;
    // The `using` above keeps the base's other overloads visible, which this override would hide.
    void Deserialize(const Json& json) override;

private:
    DataSet::List m_question;
};

class SSAQuestion : public AbstractQuestion, public virtual ISSAQuestion {
public:
    static constexpr char ANSWERS_KEY[] = "answers";

    // The version of the answers' layout only; the question's own is written by
    // `AbstractQuestion`.
    int SerializatorVersion() const override { return 0; }

    Indexator<std::shared_ptr<Answer>> Answers() const override { return Checked(m_answers); }
    int AnswersCount() const override { return static_cast<int>(Checked(m_answers).size()); }
    // Appends without comparing, so an answer added twice is listed and counted twice.
    void AddAnswer(std::shared_ptr<Answer> answer) override { Checked(m_answers).push_back(std::move(answer)); }
    bool RemoveAnswer(const std::shared_ptr<Answer>& answer) override;

private:
    // Names the answers alone, because the base class has already dealt with the question.
    void MapFields(const JsonFields& fields) override { fields.Required(ANSWERS_KEY, m_answers); }

    std::vector<std::shared_ptr<Answer>> m_answers;
};

} // namespace orbisk::qel3
