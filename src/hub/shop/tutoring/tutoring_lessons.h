#pragma once

#include "core/values/statuses.h"
#include "hub/shop/lists/recycled_list.h"
#include "hub/shop/tutoring/tutoring_queries.h"
#include "platform/http/http_fwd.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <QImage>

#include <map>
#include <optional>
#include <set>

namespace orbisk {

class Label;
class Sprite;
class Texture;

namespace qel3 {
template <class Payload>
class JsonContainer;
template <class T>
class PaginableDownloader;
class LessonPayload;
class LessonPreviewPicture;
class StudySubjectPayload;
class SchoolDataPayload;
} // namespace qel3

using LessonContainer = qel3::JsonContainer<qel3::LessonPayload>;
using LessonPtr = std::shared_ptr<LessonContainer>;
using ZentorContentType = TutoringQueries::ContentKind;

/// The pages of one search for lessons or templates. A page is asked for once at a time; a failed one may be asked
/// for again. Replaced, not reused, when the search changes: an answer for a replaced loader is dropped.
/// Main thread only.
class ZentorContentLoader : public Owner {
public:
    /// Throws OutOfRangeError for an unknown kind.
    ZentorContentLoader(const std::shared_ptr<qel3::StudySubjectPayload>& subject, const std::string& schoolUuid,
                        int pageSize, ZentorContentType kind);

    /// With the page number, once the page is current in the paginator.
    Event<int> OnPageLoaded;
    Event<int> OnPageFailed;

    qel3::PaginableDownloader<LessonContainer>& ContentPaginator() const { return *m_paginator; }
    void LoadPageByIndex(int page);
    void UpdateDataInfoByLoadedPageByPageNumber(int page);
    bool IsPageUnderWay(int page) const { return m_loadedPages.contains(page); }

private:
    void NewLessonsPageLoaded(int page);
    void NewLessonsPageFailed(int page);

    std::shared_ptr<qel3::PaginableDownloader<LessonContainer>> m_paginator;
    std::set<int> m_loadedPages;
};

/// One lesson: its picture, name, description, author, reward, subject and language, and whether the pupil has
/// already gained from it. A reply for an earlier lesson of the row changes only the row's memory of it.
class ZentorContentItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, lessonNameLabel)
    AUTHORED_REF(Label, lessonDescriptionLabel)
    AUTHORED_REF(Label, lessonAuthorLabel)
    AUTHORED_REF(Label, lessonStatusLabel)
    AUTHORED_REF(Label, lessonDisciplineLabel)
    AUTHORED_REF(Sprite, lessonDisciplineSprite)
    AUTHORED_REF(Label, lessonExpCountLabel)
    AUTHORED_REF(Sprite, languageSprite)
    AUTHORED_REF(Texture, previewTexture)
    AUTHORED_REF(SceneObject, previewDummyObj)

    /// The lesson's uuid, and the row.
    Event<const std::string&, ZentorContentItemBase&> OnSelectLesson;

    int Id = 0;
    const LessonPtr& Container() const { return lesson_container; }
    const std::string& LessonContainerName() const { return lessonContainerName; }

    void Initialize(const LessonPtr& container, int id);
    void UpdateInfo(const LessonPtr& container);
    Q_INVOKABLE void DoSelectLesson();

    void SetStatus(qel3::ViewStatusType status);

    /// What the row has been told that the pupil gained from a lesson, kept for the row's later fills with it.
    std::optional<int> GainedFrom(const std::string& lessonUuid) const;
    /// The row has sent its search for what the pupil gained from the lesson, and it has not failed.
    bool HasAskedForGain(const std::string& lessonUuid) const;

    /// A row keeps only the picture it decoded last, so that the next lesson with the same picture is not decoded
    /// again; the others are let go as the row moves on, and the rows' pictures cost what the pool shows. It keeps it
    /// at the pixels that the row shows, not whole, and decodes it again if the row comes to show it larger.
    static constexpr std::size_t PICTURES_KEPT = 1;
    int DecodedPicturesCount() const { return static_cast<int>(completeDownloadPrewievs.size()); }

protected:
    void Start() override;

private:
    void LoadPreview();
    static Task WaitForPreview(Ref<ZentorContentItemBase> row, std::shared_ptr<qel3::LessonPreviewPicture> file,
                               std::string fileName, std::string lessonUuid);
    void PreviewLoaded(const std::string& fileName, const qel3::LessonPreviewPicture& file,
                       const std::string& lessonUuid);
    void ShowPreview(const QImage& picture);
    /// Decodes the picture again when the row now shows it larger than the one it keeps.
    void DoOnPreviewResized();
    /// The picture decoded from the file, now the last one used, if it is sharp at the row's size; null if the row has
    /// none.
    const QImage* FindDecoded(const std::string& fileName);
    const QImage& KeepDecoded(const std::string& fileName, QImage picture);
    void MakeDownloadCRrequest(const std::string& lessonUuid);
    void DoOnDownloadedCR(const std::string& lessonUuid, const HttpRequestPtr& request,
                          const HttpResponsePtr& response);
    void RewardUpdateInfo(const std::string& lessonUuid);

    LessonPtr lesson_container;
    std::string lessonUUID;
    std::string lessonContainerName;
    std::map<std::string, bool> startedDownloadsCR;
    std::map<std::string, int> experiencesGained;
    struct DecodedPreview {
        std::string fileName;
        QImage picture;
        /// The whole picture, smaller than the row showed when it was decoded.
        bool isWhole = false;
    };
    /// By file name, the one decoded or shown last first.
    std::vector<DecodedPreview> completeDownloadPrewievs;
    qel3::ViewStatusType m_status = qel3::ViewStatusType::NotViewed;
};

class ZentorContentInfinityList : public RecycledListOf<LessonContainer, ZentorContentItemBase> {
    Q_OBJECT
    QML_ELEMENT
};

/// The published lessons, or lesson templates, with a reward and shared with one of the pupil's schools, for the
/// report card's subject, twenty to a page as their rows come into view. Main thread only.
class ZentorContentPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int page_size = TutoringQueries::LESSONS_PAGE_SIZE;

    AUTHORED_REF(ScrollView, scroll_view)
    AUTHORED_REF(SceneObject, empty_list_obj)
    AUTHORED_REF(ZentorContentInfinityList, infinity_scroll_list)
    AUTHORED_REF(QQuickItem, content_type_main_widget)
    AUTHORED_REF(Label, content_type_main_label)
    AUTHORED_REF(QQuickItem, content_source_main_widget)
    AUTHORED_REF(Label, content_source_main_label)
    AUTHORED_REF(SceneObject, loading_indicator_object)

    using HUDAnimationPanel::Show;
    void Show(float time, ZentorContentType kind);
    void Show(float time) override;
    /// Starts the list again, with a new loader.
    void UpdateLessons();
    void SetLoadingIndicatorOn(bool on);

    Q_INVOKABLE void DoContentTypeOmniSelectorShow();
    Q_INVOKABLE void DoLessonSourceOmniSelectorShow();

    ZentorContentType ContentKind() const { return _zentorContentType; }
    const std::shared_ptr<ZentorContentLoader>& Loader() const { return _contentLoader; }

protected:
    void Start() override;

private:
    void RefreshLabels();
    void SelectCurrentSchool();
    void UpdateDataInfoByLoadedPageByPageNumber(int page);
    void DoOnPageFailed(int page);
    void DoReplaceItem(int newIndex, int oldIndex);
    void DoOnSubjectSelectionReset();

    std::shared_ptr<qel3::JsonContainer<qel3::SchoolDataPayload>> _currentSchool;
    ZentorContentType _zentorContentType = ZentorContentType::Lesson;
    std::shared_ptr<ZentorContentLoader> _contentLoader;
    int last_subject_id = 0;
};

} // namespace orbisk
