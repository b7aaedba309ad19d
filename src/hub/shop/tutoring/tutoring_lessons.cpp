/*
 * Shows a school's tutoring lessons as a long list that loads page by page. Showing the panel
 * picks the school from the source filter, builds a loader for that school, kind and subject, and
 * asks for page 1, whose arrival sizes the list for the total count. Scrolling then requests the
 * pages of rows that are still unfilled. A row is reused for many lessons, and fetches its preview
 * picture and the user's gained experience separately from the lesson. Such an answer may come
 * after the row has moved on, so it is painted only if the row still shows the lesson it was asked
 * for.
 */
#include "hub/shop/tutoring/tutoring_lessons.h"

#include "app_services/options/game_options.h"
#include "core/containers/json_container.h"
#include "core/paging/paginable_downloader.h"
#include "core/service/auth.h"
#include "core/service/container_requests.h"
#include "core/values/qel_string_pair.h"
#include "core/values/translations.h"
#include "data/catalogue/tutoring/lesson_payload.h"
#include "data/catalogue/tutoring/lessons_preview_database.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/schools/school_data_payload.h"
#include "data/schools/school_tables.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/routine_manager.h"
#include "hub/shop/tutoring/tutoring_subject.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "scene/pictures/picture.h"
#include "scene/stage/scene.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "ui/cards/shown_picture.h"

namespace orbisk {

using namespace qel3;

namespace {

FilterForOmniSelectorManager* Filters()
{
    return FilterForOmniSelectorManager::Instance();
}

// Rows count from 0 and pages from 1. With ten rows a page, rows 0 to 9 are on page 1 and row 10
// is on page 2.
int PageOf(int index)
{
    return index / ZentorContentPanelUI::page_size + 1;
}

/// The search for what the user gained from a lesson, sent without a token.
HttpRequestPtr SendGainedSearch(const std::string& lessonUuid)
{
    UrlFields query;
    for (const QELStringPair& pair : TutoringQueries::GainedExperience(Auth::Instance().Username(), lessonUuid))
        query.emplace_back(pair.Key, pair.Value);
    // The request is handed back so that the caller can subscribe to its end before sending it.
    return ContainerRequests::PaginatedFind(query);
}

/// The experience that the first relation record of an answer counts up; 0 without one.
int GainedOf(const Json& answer)
{
    // The answer is read defensively: a missing member or one of another type yields 0 and does
    // not throw.
    const Json* count = FindMember(answer, "count");
    const Json* results = FindMember(answer, "results");
    if (!count || !count->is_int64() || count->as_int64() <= 0 || !results || !results->is_array() ||
        results->as_array().empty())
        return 0;
    const Json* payload = FindMember(results->as_array().front(), "payload");
    const Json* value = payload ? FindMember(*payload, "value") : nullptr;
    const Json* rewards = value ? FindMember(*value, "experience_rewards") : nullptr;
    // The amounts of the record are added up and those that are not integers are skipped: 10, "5"
    // and 15 give 25.
    int gained = 0;
    if (rewards && rewards->is_array()) {
        for (const Json& reward : rewards->as_array()) {
            if (const Json* amount = FindMember(reward, "value"); amount && amount->is_int64())
                gained += static_cast<int>(amount->as_int64());
        }
    }
    return gained;
}

} // namespace

// The loader

ZentorContentLoader::ZentorContentLoader(const std::shared_ptr<StudySubjectPayload>& subject,
                                         const std::string& schoolUuid, int pageSize, ZentorContentType kind)
{
    m_paginator = Make<PaginableDownloader<LessonContainer>>();
    LogInfo(AtNow("ZentorContentLoader CreatePaginatorBySubject all_lessons_paginator new Create "));
    // Without a report card choice the pairs stay empty, and the search gets no subject
    // parameters.
    TutoringQueries::Pairs subjects;
    if (const IReportCardChoice* choice = IReportCardChoice::Current()) {
        LogInfo(fmt::format("ZentorLessonPanelUI ChangeParameterBySubject subject_id = {}",
                            subject ? std::to_string(subject->Id()) : std::string("null")));
        choice->ChangeParametrBySubject(subject, subjects, TutoringQueries::LESSON_SUBJECT_KEY);
    }
    m_paginator->Reinit(pageSize, 0, TutoringQueries::Lessons(kind, schoolUuid, subjects));
}

void ZentorContentLoader::LoadPageByIndex(int page)
{
    // The set holds the pages whose load is under way, and a page leaves it when the load ends
    // either way. Scrolling asks for the same page many times, and the repeats stop here.
    if (m_loadedPages.contains(page))
        return;
    // A page that the paginator already has is announced at once, within this call, so listeners
    // must be subscribed before they ask.
    if (m_paginator->IsPageLoaded(page))
        return UpdateDataInfoByLoadedPageByPageNumber(page);
    LogInfo(fmt::format("ZentorLessonPanelUI LoadPageByIndex() start load page_index : {}", page));
    // Entered before the load starts: if the load ended within the call, its callback would find
    // the page to erase, whereas a later insert would block the page for good.
    m_loadedPages.insert(page);
    m_paginator->LoadPage(page, {this, [this, page] { NewLessonsPageLoaded(page); }},
                          {this, [this, page] { NewLessonsPageFailed(page); }});
}

void ZentorContentLoader::UpdateDataInfoByLoadedPageByPageNumber(int page)
{
    LogInfo(fmt::format("ZentorLessonsPanelUI UpdateDataInfoByLoadedPageByPageNumber page_number = {}", page));
    // The move makes this the paginator's current page, which the listener reads when the event is
    // raised.
    if (!m_paginator->IsPageLoaded(page) || !m_paginator->MoveTo(page)) {
        LogError(fmt::format(
            "ZentorLessonsPanelUI UpdateDataInfoByLoadedPageByPageNumber 1 error not loaded -> page_number = {}",
            page));
        return;
    }
    // A listener may let go of its loader while it handles the event, so the loader keeps itself
    // alive until the raise is over.
    const auto alive = KeepAlive();
    OnPageLoaded.Raise(page);
}

void ZentorContentLoader::NewLessonsPageLoaded(int page)
{
    LogInfo(fmt::format("ZentorLessonsPanelUI NewLessonsPageLoaded   e.Number = {}", page));
    // Erased before the announcement, so that a listener asking for the page again is not turned
    // away as if it were still loading.
    m_loadedPages.erase(page);
    if (m_paginator->IsPageLoaded(page))
        UpdateDataInfoByLoadedPageByPageNumber(page);
}

void ZentorContentLoader::NewLessonsPageFailed(int page)
{
    LogInfo(fmt::format("ZentorLessonsPanelUI NewLessonsPageFailed   e.Number = {}", page));
    // Free for another try when its rows come into view again.
    m_loadedPages.erase(page);
    const auto alive = KeepAlive();
    OnPageFailed.Raise(page);
}

// A row

void ZentorContentItemBase::Start()
{
    // The preview is decoded for the pixels it covers, so a larger row may need a sharper picture.
    connect(previewTexture.get(), &QQuickItem::widthChanged, this, &ZentorContentItemBase::DoOnPreviewResized);
    connect(previewTexture.get(), &QQuickItem::heightChanged, this, &ZentorContentItemBase::DoOnPreviewResized);
    // The scene's scale changes the pixels covered without changing the width or height of the
    // item, so it is watched separately.
    if (const auto scene = Runtime::Find<Scene>())
        connect(&scene->Root(), &QQuickItem::scaleChanged, this, &ZentorContentItemBase::DoOnPreviewResized);
    // The status and the subject are texts of the moment; the rest of the row is the server's, in one language.
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, [this] {
        // Setting the same status again looks its text up in the new language.
        SetStatus(m_status);
        if (lesson_container)
            ShowTutoringSubject(lesson_container->Payload()->SubjectID(), nullptr, lessonDisciplineLabel.get());
    });
}

void ZentorContentItemBase::Initialize(const LessonPtr& container, int id)
{
    Id = id;
    Object().SetName("Item " + std::to_string(id));
    UpdateInfo(container);
}

void ZentorContentItemBase::UpdateInfo(const LessonPtr& container)
{
    // A null container blanks the row down to its placeholder, as for a list entry whose page has
    // not loaded.
    const bool has = container != nullptr;
    for (SceneObject* part : std::initializer_list<SceneObject*>{
             lessonNameLabel.get(), lessonDescriptionLabel.get(), lessonAuthorLabel.get(), lessonStatusLabel.get(),
             lessonDisciplineLabel.get(), lessonExpCountLabel.get(), languageSprite.get(), previewTexture.get()})
        part->SetActive(has);
    previewDummyObj->SetActive(true);
    // The former lesson's picture is dropped at once, so a reused row does not show it beside the
    // new texts while the new picture loads.
    previewTexture->SetImage({});
    if (!has)
        return;
    lesson_container = container;
    // Set before the preview and the gain are requested, because their answers are compared with
    // this UUID to see whether they still belong to the row.
    lessonUUID = container->UUID();
    lessonContainerName = container->Name();

    const LessonPayload& lesson = *container->Payload();
    lessonNameLabel->SetText(lesson.Name());
    lessonDescriptionLabel->SetText(lesson.Description());
    lessonAuthorLabel->SetText(lesson.AuthorUsername());
    lessonExpCountLabel->SetText("+" + std::to_string(lesson.Reward()));
    // The row starts as not viewed, and a known gain below may turn it to viewed, so this must
    // come first.
    SetStatus(ViewStatusType::NotViewed);
    LoadPreview();

    // There are three cases. A lesson without a reward hides the count, a gain already known is
    // painted at once, and otherwise it is asked for unless that has been done. A reward of 20
    // shows "+20" until the answer comes; a gain of 15 then shows "15" and marks the lesson
    // viewed, while a gain of 0 leaves "+20".
    if (lesson.Reward() <= 0) {
        lessonExpCountLabel->SetActive(false);
    } else if (experiencesGained.contains(lessonUUID)) {
        RewardUpdateInfo(lessonUUID);
    } else if (!startedDownloadsCR[lessonUUID]) {
        MakeDownloadCRrequest(lessonUUID);
    }

    // A subject that the general data lacks leaves the subject blank.
    ShowTutoringSubject(lesson.SubjectID(), lessonDisciplineSprite.get(), lessonDisciplineLabel.get());
    const std::optional<std::string> language =
        lesson.LanguageCode().empty() ? std::nullopt : std::optional(lesson.LanguageCode());
    languageSprite->SetSpriteName(TutoringQueries::LanguageFlag(language));
}

void ZentorContentItemBase::LoadPreview()
{
    // The cheapest source goes first: a picture decoded earlier, then a file that is ready but
    // needs decoding, then a wait for the file to load.
    const auto preview = LessonsPreviewDatabase::Instance().GetPreview(*lesson_container);
    const std::string fileName = preview->PreviewFileUUID();
    if (const QImage* decoded = FindDecoded(fileName))
        return ShowPreview(*decoded);
    const auto file = preview->PreviewFile();
    if (file->IsReady())
        return PreviewLoaded(fileName, *file, lessonUUID);
    // One row starts the load; every row that shows the same picture waits for it.
    if (!file->IsLoading())
        file->Load();
    // The hub's host runs while the row is only about to be shown; without the hub, the row runs it.
    if (RoutineManager* host = RoutineManager::Instance())
        host->StartTask(WaitForPreview(this, file, fileName, lessonUUID));
    else
        StartTask(WaitForPreview(this, file, fileName, lessonUUID));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
// The row is held as a Ref and tested after each frame, so the wait ends when the row is gone.
Task ZentorContentItemBase::WaitForPreview(Ref<ZentorContentItemBase> row, std::shared_ptr<LessonPreviewPicture> file,
                                           std::string fileName, std::string lessonUuid)
{
    while (row && file->IsLoading())
        co_await NextFrame();
    // A load that ended without a ready file changes nothing, and the placeholder stays.
    if (row && file->IsReady())
        row->PreviewLoaded(fileName, *file, lessonUuid);
}

void ZentorContentItemBase::PreviewLoaded(const std::string& fileName, const LessonPreviewPicture& file,
                                          const std::string& lessonUuid)
{
    // The row may show another lesson by the time the file comes: a scroll passes many, and decoding the pictures of
    // those gone by would hold up those in view.
    if (lessonUUID != lessonUuid)
        return;
    // The picture may have been decoded and kept since the load was asked for, which saves
    // decoding it again.
    if (const QImage* decoded = FindDecoded(fileName))
        return ShowPreview(*decoded);
    const FileBytes& bytes = file.PictureSource();
    if (!bytes)
        return;
    // A scroll passes many rows a frame, and each would hold the frame while it decoded its picture here.
    DecodePictureLater(Bytes(bytes->begin(), bytes->end()),
                       {this,
                        [this, fileName, lessonUuid](const QImage& picture) {
                            // A picture that cannot be read keeps the placeholder.
                            if (picture.isNull())
                                return;
                            // The picture is kept even if the row has moved on, so scrolling back
                            // finds it decoded. The reference points into the kept list and is
                            // good until that list changes, hence its use right away.
                            const QImage& kept =
                                KeepDecoded(fileName, picture.convertToFormat(QImage::Format_RGBA8888));
                            // Or by the time the picture comes.
                            if (lessonUUID == lessonUuid)
                                ShowPreview(kept);
                        }},
                       PixelsShown(*previewTexture));
}

void ZentorContentItemBase::DoOnPreviewResized()
{
    // With no lesson or no picture on show there is nothing to sharpen; a preview still on its way
    // is shown when it arrives.
    if (!lesson_container || !previewTexture->HasImage() || completeDownloadPrewievs.empty())
        return;
    // The picture shown is the one used last.
    const DecodedPreview& shown = completeDownloadPrewievs.front();
    // FindDecoded applies the same sharpness test and refuses the kept picture, so the load
    // decodes the file again at the new size. The old picture stays on show until then.
    if (!IsSharpAt(shown.picture.size(), shown.isWhole, PixelsShown(*previewTexture)))
        LoadPreview();
}

const QImage* ZentorContentItemBase::FindDecoded(const std::string& fileName)
{
    const auto found = std::ranges::find(completeDownloadPrewievs, fileName, &DecodedPreview::fileName);
    // A kept picture that is too coarse for the present size counts as missing, which leads the
    // caller to decode a new one.
    if (found == completeDownloadPrewievs.end() ||
        !IsSharpAt(found->picture.size(), found->isWhole, PixelsShown(*previewTexture)))
        return nullptr;
    // The hit moves to the front and the others keep their order: asking for C in A, B, C leaves
    // C, A, B. The front is thus the picture used last, which DoOnPreviewResized relies on, and
    // the end is the one unused the longest.
    std::rotate(completeDownloadPrewievs.begin(), found, found + 1);
    return &completeDownloadPrewievs.front().picture;
}

const QImage& ZentorContentItemBase::KeepDecoded(const std::string& fileName, QImage picture)
{
    // A picture decoded again, at a larger size, replaces the one kept.
    std::erase_if(completeDownloadPrewievs, [&](const DecodedPreview& kept) { return kept.fileName == fileName; });
    const QSize pixels = PixelsShown(*previewTexture);
    // A picture smaller than the area on either side is marked whole, as is one kept while the
    // area has no size. For an area of 200 by 100, a picture of 150 by 100 is whole and one of 200
    // by 120 is not. The mark goes into the sharpness test along with the size.
    const bool isWhole = pixels.isEmpty() || picture.width() < pixels.width() || picture.height() < pixels.height();
    completeDownloadPrewievs.insert(completeDownloadPrewievs.begin(), {fileName, std::move(picture), isWhole});
    // The new picture went in at the front, so the cut drops the one unused the longest.
    if (completeDownloadPrewievs.size() > PICTURES_KEPT)
        completeDownloadPrewievs.resize(PICTURES_KEPT);
    return completeDownloadPrewievs.front().picture;
}

void ZentorContentItemBase::ShowPreview(const QImage& picture)
{
    previewTexture->SetImage(picture);
    previewTexture->SetActive(true);
    // The placeholder goes only here, once there is a picture to take its place.
    previewDummyObj->SetActive(false);
}

std::optional<int> ZentorContentItemBase::GainedFrom(const std::string& lessonUuid) const
{
    const auto found = experiencesGained.find(lessonUuid);
    // Empty means that no answer is known yet, while 0 means that the answer came and counted no
    // gain.
    return found == experiencesGained.end() ? std::nullopt : std::optional(found->second);
}

bool ZentorContentItemBase::HasAskedForGain(const std::string& lessonUuid) const
{
    // Looked up with find, since the index operator would add an entry to the map.
    const auto found = startedDownloadsCR.find(lessonUuid);
    return found != startedDownloadsCR.end() && found->second;
}

void ZentorContentItemBase::MakeDownloadCRrequest(const std::string& lessonUuid)
{
    // Marked before sending, so that updates of a row with the same lesson during the request do
    // not send another. The mark stays after a success and is removed after a failure.
    startedDownloadsCR[lessonUuid] = true;
    const HttpRequestPtr request = SendGainedSearch(lessonUuid);
    // The lesson's UUID is captured by value, because the row's own may have changed by the time
    // the answer comes.
    request->OnFinished.Add(this, [this, lessonUuid](const HttpRequestPtr& sent, const HttpResponsePtr& response) {
        DoOnDownloadedCR(lessonUuid, sent, response);
    });
    Auth::Instance().SendUnautorizedRequest(request, false);
}

void ZentorContentItemBase::DoOnDownloadedCR(const std::string& lessonUuid, const HttpRequestPtr& request,
                                             const HttpResponsePtr& response)
{
    // A missing response, an error status and a text that is not JSON all end as no answer; JSON
    // that is not an object is treated the same below.
    const std::optional<Json> answer =
        response && response->IsSuccess() ? TryParseJson(response->Text()) : std::nullopt;
    if (!answer || !answer->is_object()) {
        // Removing the mark lets the next UpdateInfo for this lesson ask again.
        startedDownloadsCR.erase(lessonUuid);
        if (!response) {
            LogInfo("DoOnDownloadedCR response == null");
        } else {
            LogInfo("Error in download Content Relation");
            LogInfo("REQ uri:" + request->GetUri().ToString());
            LogInfo(response->Text());
        }
        return;
    }
    // The gain is stored whichever lesson the row shows now, so a later return to this one needs
    // no request.
    experiencesGained[lessonUuid] = GainedOf(*answer);
    // Only the lesson that the row shows now is painted.
    if (lessonUUID == lessonUuid)
        RewardUpdateInfo(lessonUuid);
}

void ZentorContentItemBase::RewardUpdateInfo(const std::string& lessonUuid)
{
    lessonExpCountLabel->SetActive(true);
    // Both callers make sure that the gain is stored before they call; for a missing lesson the
    // index operator would store a 0.
    const int gained = experiencesGained[lessonUuid];
    if (gained > 0) {
        lessonExpCountLabel->SetText(std::to_string(gained));
        SetStatus(ViewStatusType::Viewed);
    }
}

void ZentorContentItemBase::SetStatus(ViewStatusType status)
{
    // Kept so that a change of language can look up the text again.
    m_status = status;
    lessonStatusLabel->SetText(Translations::Instance()[status][CurrentHubLanguage()]);
    lessonStatusLabel->setProperty("viewStatus", static_cast<int>(status));
}

void ZentorContentItemBase::DoSelectLesson()
{
    // A row that was never filled has no container name and is not reported to the leaving flow,
    // though the event below is still raised.
    if (LeavingFlow* leaving = LeavingFlow::Current(); leaving && !lessonContainerName.empty())
        leaving->AttentionZentorLessonRun(lessonContainerName);
    OnSelectLesson.Raise(lessonUUID, *this);
}

// The page

void ZentorContentPanelUI::Start()
{
    HUDAnimationPanel::Start();
    // The filters can change while the panel is hidden, so the labels are read again at each show.
    OnShowStart.Add(this, &ZentorContentPanelUI::RefreshLabels);
    RefreshLabels();
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &ZentorContentPanelUI::RefreshLabels);
    if (IReportCardChoice* reportCard = IReportCardChoice::Current())
        reportCard->OnSubjectSelectionReset.Add(this, &ZentorContentPanelUI::DoOnSubjectSelectionReset);
    // Scrolling down raises the top event, up the bottom one; both can bring a page into reach.
    infinity_scroll_list->OnBottomReplaceItem().Add(this, &ZentorContentPanelUI::DoReplaceItem);
    infinity_scroll_list->OnTopReplaceItem().Add(this, &ZentorContentPanelUI::DoReplaceItem);
}

void ZentorContentPanelUI::RefreshLabels()
{
    FilterForOmniSelectorManager* filters = Filters();
    if (!filters)
        return;
    content_type_main_label->SetText(filters->content_type_filter.GetCurrentText());
    content_source_main_label->SetText(filters->content_source_filter.GetCurrentText());
}

void ZentorContentPanelUI::Show(float time, ZentorContentType kind)
{
    // Stored before the panel is shown, because showing it builds the loader with this kind.
    _zentorContentType = kind;
    Show(time);
}

void ZentorContentPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    SetLoadingIndicatorOn(true);
    // The order matters from here: the filter is set up first, the school is read from its value,
    // and the lessons are searched for in that school.
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->content_source_filter.Init();
    SelectCurrentSchool();
    RefreshLabels();
    UpdateLessons();
}

void ZentorContentPanelUI::SelectCurrentSchool()
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto schools = publicData ? publicData->VellacadsData() : nullptr;
    FilterForOmniSelectorManager* filters = Filters();
    // The filter's value is the index into the pupil's schools, and without filters the first
    // school is taken. With two schools, 0 and 1 pick one, while -1 or 2 gives null, which
    // UpdateLessons shows as an empty list.
    const int index = filters ? filters->content_source_filter.GetCurrentValue() : 0;
    _currentSchool = schools && index >= 0 && index < schools->SchoolsCount() ? schools->GetSchool(index) : nullptr;
}

void ZentorContentPanelUI::UpdateLessons()
{
    infinity_scroll_list->ClearData();
    // The old loader may still have a page under way, and unsubscribing keeps that page from being
    // written into the new list.
    if (_contentLoader) {
        _contentLoader->OnPageLoaded.RemoveAll(this);
        _contentLoader->OnPageFailed.RemoveAll(this);
    }
    const IReportCardChoice* choice = IReportCardChoice::Current();
    // 0 stands for the lack of a report card choice.
    last_subject_id = choice ? choice->GetCurrentSelectedSubjectId() : 0;
    // Without a school there is nothing to search for.
    if (!_currentSchool) {
        _contentLoader.reset();
        empty_list_obj->SetActive(true);
        SetLoadingIndicatorOn(false);
        return;
    }
    empty_list_obj->SetActive(false);
    SetLoadingIndicatorOn(true);
    _contentLoader = Make<ZentorContentLoader>(choice ? choice->SelectedSubject() : nullptr, _currentSchool->UUID(),
                                               page_size, _zentorContentType);
    // Both handlers are in place before page 1 is asked for, as a page at hand would be announced
    // within that call.
    _contentLoader->OnPageLoaded.Add(this, &ZentorContentPanelUI::UpdateDataInfoByLoadedPageByPageNumber);
    _contentLoader->OnPageFailed.Add(this, &ZentorContentPanelUI::DoOnPageFailed);
    _contentLoader->LoadPageByIndex(1);
}

void ZentorContentPanelUI::UpdateDataInfoByLoadedPageByPageNumber(int page)
{
    const auto& paginator = _contentLoader->ContentPaginator();
    // The list gets a slot for each lesson of the whole result when page 1 comes, so later pages
    // only fill slots that exist already.
    if (page == 1)
        infinity_scroll_list->AddByCount(paginator.ItemsCount());
    // The loader has moved the paginator to this page just before raising the event.
    const auto current = paginator.CurrentPage();
    const std::vector<LessonPtr> lessons = current ? current->ToList() : std::vector<LessonPtr>();
    // Only an empty first page means that there are no lessons; an empty later page leaves the
    // list as it is.
    empty_list_obj->SetActive(page < 2 && lessons.empty());
    // This reverses PageOf. With ten rows a page, the fifth lesson of page 3 has k = 4 and goes to
    // row 10 * 2 + 4 = 24, which PageOf maps back to page 3.
    for (std::size_t k = 0; k < lessons.size(); ++k)
        infinity_scroll_list->UpdateDataByIndex(lessons[k], page_size * (page - 1) + static_cast<int>(k));
    // Only page 1 goes to the top; doing so for later pages would throw the user back while
    // scrolling.
    if (page == 1)
        scroll_view->ResetPosition();
    SetLoadingIndicatorOn(false);
}

void ZentorContentPanelUI::DoOnPageFailed(int)
{
    // The rows of the failed page stay unfilled, so DoReplaceItem asks for it again when one of
    // them reaches an end of the visible range.
    SetLoadingIndicatorOn(false);
}

void ZentorContentPanelUI::DoReplaceItem(int, int)
{
    if (!_contentLoader)
        return;
    // The two ends of the range that the list now holds are checked, so the event's own arguments
    // are not needed.
    for (const auto& [index, trace] : {std::pair{infinity_scroll_list->min_data_index(), "visible_page_for_load"},
                                       std::pair{infinity_scroll_list->max_data_index(), "down_page_for_load"}}) {
        // An end outside the slots is skipped, as is a row already filled. Asking for a loaded
        // page announces it again, and for page 1 that would add the slots anew and scroll to the
        // top.
        if (index < 0 || index >= infinity_scroll_list->SlotCount() || infinity_scroll_list->IsUpdatedByIndex(index))
            continue;
        const int page = PageOf(index);
        if (!_contentLoader->ContentPaginator().IsPageLoaded(page))
            LogInfo(fmt::format("==> Need Looad {} = {}", trace, page));
        // Both ends often fall on the same page, and the loader drops the second request while the
        // first is under way.
        _contentLoader->LoadPageByIndex(page);
    }
}

void ZentorContentPanelUI::DoOnSubjectSelectionReset()
{
    LogInfo(AtNow("ZentorLessonPanelUI DoOnSubjectSelectionReset()"));
    // A hidden panel needs no update, because Show builds the list afresh with the subject
    // selected by then.
    if (IsVisible())
        UpdateLessons();
}

void ZentorContentPanelUI::SetLoadingIndicatorOn(bool on)
{
    if (loading_indicator_object)
        loading_indicator_object->SetActive(on);
}

void ZentorContentPanelUI::DoContentTypeOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->content_type_filter.CreateOmniSelector(*content_type_main_widget,
                                                        {this, [this](SelectorItem&) { RefreshLabels(); }});
}

void ZentorContentPanelUI::DoLessonSourceOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->content_source_filter.CreateOmniSelector(*content_source_main_widget, {this, [this](SelectorItem&) {
                                                                                            RefreshLabels();
                                                                                            // The school must be read from the filter's new
                                                                                            // value before the lessons are searched for, or the
                                                                                            // list would be filled for the former school.
                                                                                            SelectCurrentSchool();
                                                                                            UpdateLessons();
                                                                                        }});
}

} // namespace orbisk
