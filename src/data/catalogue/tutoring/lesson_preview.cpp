/*
 * Adds to a lesson what its payload only refers to: the study subject, looked up among the
 * subjects that are ready, and the picture, downloaded by file name. A preview makes its picture
 * object once and leaves starting the load to the caller.
 */
#include "data/catalogue/tutoring/lesson_preview.h"

#include "connection/files/files_downloader.h"
#include "data/catalogue/general/study_subjects.h"

namespace orbisk::qel3 {

void LessonPreviewPicture::DoLoad()
{
    // The generation is noted when the load starts, so that a late answer to an earlier load is
    // dropped instead of replacing the current picture.
    const auto onDownloaded = [this, generation = LoadGeneration()](const std::string&, const FileBytes& bytes) {
        if (generation != LoadGeneration())
            return;
        m_pictureSource = bytes;
        // Null bytes end the load as not ready.
        SetIsReady(bytes != nullptr);
    };
    FilesDownloader::Instance().DownloadOrGetFromCacheByName(m_fileName, {this, onDownloaded});
}

void LessonPreviewPicture::OnDispose()
{
    m_pictureSource.reset();
    m_fileName.clear();
    DataItem::OnDispose();
}

std::shared_ptr<StudySubjectPayload> LessonPreview::StudySubject() const
{
    const auto subjects = ReadyStudySubjects();
    return subjects && subjects->Contains(StudySubjectID()) ? subjects->Item(StudySubjectID())->Payload() : nullptr;
}

std::shared_ptr<LessonPreviewPicture> LessonPreview::PreviewFile()
{
    if (!m_picture)
        m_picture = Make<LessonPreviewPicture>(PreviewFileUUID());
    return m_picture;
}

} // namespace orbisk::qel3
