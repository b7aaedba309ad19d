#pragma once

#include "connection/files/ram_cache.h"
#include "core/loading/data_item.h"
#include "data/catalogue/tutoring/lesson_payload.h"

namespace orbisk::qel3 {

class StudySubjectPayload;

/// A picture that is downloaded by its file name.
class LessonPreviewPicture : public DataItem<LessonPreviewPicture> {
public:
    explicit LessonPreviewPicture(std::string fileName) : m_fileName(std::move(fileName)) {}

    const std::string& FileName() const { return Checked(m_fileName); }
    /// The encoded picture; null unless it is ready.
    const FileBytes& PictureSource() const { return Checked(m_pictureSource); }

protected:
    void DoLoad() override;
    void OnDispose() override;

private:
    std::string m_fileName;
    FileBytes m_pictureSource;
};

/// What a card shows of a lesson.
class ILessonPreview {
public:
    virtual ~ILessonPreview() = default;

    virtual const std::string& LanguageCode() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual int StudySubjectID() const = 0;
    /// Null unless the general data's subjects are ready and have it.
    virtual std::shared_ptr<StudySubjectPayload> StudySubject() const = 0;
    virtual const std::string& PreviewFileUUID() const = 0;
    /// Always the same object, for the caller to load.
    virtual std::shared_ptr<LessonPreviewPicture> PreviewFile() = 0;
};

class LessonPreview : public ILessonPreview {
public:
    explicit LessonPreview(LessonPayload lesson) : m_lesson(std::move(lesson)) {}

    const std::string& LanguageCode() const override { return m_lesson.LanguageCode(); }
    const std::string& Name() const override { return m_lesson.Name(); }
    const std::string& Description() const override { return m_lesson.Description(); }
    int StudySubjectID() const override { return m_lesson.SubjectID(); }
    std::shared_ptr<StudySubjectPayload> StudySubject() const override;
    const std::string& PreviewFileUUID() const override { return m_lesson.PreviewFileUUID(); }
    std::shared_ptr<LessonPreviewPicture> PreviewFile() override;

    int Price() const { return m_lesson.Price(); }
    int Reward() const { return m_lesson.Reward(); }

private:
    LessonPayload m_lesson;
    std::shared_ptr<LessonPreviewPicture> m_picture;
};

} // namespace orbisk::qel3
