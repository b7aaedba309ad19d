/*
 * Runs the ticket list and the ticket detail. A new search hides the old rows and asks for page
 * one; the answer starts a routine that fills rows one by one, and reaching the end of the list
 * asks for the next page. The page number, the loading flag, the row index and the search number
 * are shared by these steps, so each step must leave them right for the next. Both pages fetch the
 * lesson that a ticket names through the same helpers, and check its uuid on arrival, because the
 * user may have moved on by then.
 */
#include "hub/shop/tutoring/tutoring_tickets.h"

#include "app_services/options/game_options.h"
#include "connection/servers/server_selector.h"
#include "core/containers/json_container.h"
#include "core/paging/paginable_downloader.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/values/qel_string_pair.h"
#include "data/catalogue/tutoring/lesson_payload.h"
#include "data/catalogue/tutoring/ticket_payload.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/routine_manager.h"
#include "hub/shop/lists/rows_in_view.h"
#include "hub/shop/tutoring/tutoring_lessons.h"
#include "hub/shop/tutoring/tutoring_queries.h"
#include "hub/shop/tutoring/tutoring_subject.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/log.h"
#include "scene/objects/templates.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"

namespace orbisk {

using namespace qel3;

namespace {

const QColor STATUS_BLUE(0, 110, 190);
const QColor STATUS_GREEN(0, 160, 80);
const QColor STATUS_MAGENTA(110, 50, 160);
const QColor STATUS_RED(255, 0, 0);
const QColor CONTENT_TYPE_LESSON_COLOR(0, 110, 190);
const QColor CONTENT_TYPE_OTHER_COLOR = QColor::fromRgbF(0.5F, 0.5F, 0.5F);

FilterForOmniSelectorManager* Filters()
{
    return FilterForOmniSelectorManager::Instance();
}

// Read both for the search and by each row as it is filled, so that a search by target user shows
// the authors, and a search by owner shows the target users. Without the filters it counts as true
// in both places.
bool IsOnlyToMe()
{
    FilterForOmniSelectorManager* filters = Filters();
    return !filters || filters->ticket_assign_filter.GetCurrentValue();
}

// Nothing when no server is selected or when the server's data lacks the key; ShowAllTickets then
// sends no search.
std::optional<std::string> TargetSchool()
{
    ServerSelector& selector = ServerSelector::Instance();
    if (!selector.IsSelected())
        return std::nullopt;
    const ServerInfo server = selector.Current();
    if (!server.Userdata().ContainsKey(Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY))
        return std::nullopt;
    return server.Userdata()[Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY];
}

bool IsLessonTicket(const TicketContainer& ticket)
{
    return ticket.Payload()->Type() == ContainerType::QEL3YulmLesson;
}

// A status without a look leaves the label untouched, so both callers blank its text beforehand.
void ShowStatus(Label& label, int status)
{
    const auto look = LookOfTicketStatus(status);
    if (!look)
        return;
    label.SetTextKey(look->key);
    label.SetColor(look->color);
}

std::string RewardText(const TicketPayload& payload)
{
    return "+" + std::to_string(payload.TheExperienceReward().Value());
}

/// The lesson that a lesson ticket names, asked for with the user's token; nothing for a uuid that is no single
/// path segment.
void RequestTicketLesson(const TicketContainer& ticket, Component& owner,
                         void (*onLoaded)(Component&, const HttpRequestPtr&, const HttpResponsePtr&))
{
    // ContainerPath serves only as a test here; its text is dropped, and the request is built from
    // the uuid itself.
    const std::string& uuid = ticket.Payload()->UUID();
    if (!TutoringQueries::ContainerPath(uuid)) {
        LogWarning("A ticket names a lesson by an unusable uuid; it is not asked for");
        return;
    }
    const HttpRequestPtr request = ContainerRequests::Get(uuid);
    // `onLoaded` is a plain function pointer, so the pages pass lambdas without captures and get
    // themselves back as `owner`. Their casts hold because each page passes `*this` as the owner.
    request->OnFinished.Add(&owner, [&owner, onLoaded](const HttpRequestPtr& sent, const HttpResponsePtr& response) {
        onLoaded(owner, sent, response);
    });
    Auth::Instance().SendAutorizedRequest(request, false);
}

// A missing answer, a failed one and an unreadable one all come back as null, so the callers have
// one case to test. The catch keeps a parsing error from leaving the request's callback.
std::shared_ptr<LessonContainer> ReadLesson(const HttpResponsePtr& response)
{
    if (!response || !response->IsSuccess())
        return nullptr;
    try {
        auto lesson = Make<LessonContainer>();
        lesson->Deserialize(response->Text());
        return lesson;
    } catch (const std::exception& error) {
        LogWarning(fmt::format("A ticket's lesson cannot be read: {}", error.what()));
        return nullptr;
    }
}

} // namespace

std::optional<TicketStatusLook> LookOfTicketStatus(int status)
{
    // There is no default on purpose of the cast: a number outside the enum matches no case and
    // reaches the empty result below the switch.
    switch (static_cast<TicketStatusType>(status)) {
    case TicketStatusType::Undefined:
        return TicketStatusLook{"ticket_status_undefined_key", STATUS_BLUE};
    case TicketStatusType::Preparing:
        return TicketStatusLook{"ticket_status_preparing_key", STATUS_BLUE};
    case TicketStatusType::Active:
        return TicketStatusLook{"ticket_status_active_key", STATUS_MAGENTA};
    case TicketStatusType::Success:
        return TicketStatusLook{"ticket_status_success_key", STATUS_GREEN};
    case TicketStatusType::Abandoned:
        return TicketStatusLook{"ticket_status_abandoned_key", STATUS_RED};
    case TicketStatusType::Failed:
        return TicketStatusLook{"ticket_status_failed_key", STATUS_RED};
    case TicketStatusType::Canceled:
        return TicketStatusLook{"ticket_status_canceled_key", STATUS_RED};
    }
    return std::nullopt;
}

// A row

void ZentorTicketItemBase::UpdateInfo(const TicketPtr& ticket)
{
    ticket_container = ticket;
    // Rows are reused between searches, and only one of the author and target user labels is
    // filled below, so the other would keep an earlier ticket's text. A null ticket leaves the row
    // with blank texts and no container.
    for (Label* label : {ticketMessageLabel.get(), ticketAuthorLabel.get(), ticketTargetUserLabel.get(),
                         ticketStatusLabel.get(), ticketRewardExpCountLabel.get()})
        label->SetText("");
    if (!ticket)
        return;
    const TicketPayload& payload = *ticket->Payload();
    const bool toMe = IsOnlyToMe();
    if (toMe)
        ticketAuthorLabel->SetText(ticket->OwnerLogin());
    else
        ticketTargetUserLabel->SetText(payload.TargetUser());
    // Exactly one of these two objects is on, matching the label filled above.
    ticketFromAuthorObj->SetActive(toMe);
    ticketTargetUserObj->SetActive(!toMe);
    ticketMessageLabel->SetText(payload.Note());
    ShowStatus(*ticketStatusLabel, static_cast<int>(payload.Status()));
    ShowTutoringSubject(payload.TheExperienceReward().StudySubjectID(), ticketRewardDisciplineSprite.get(), nullptr);
    ticketRewardExpCountLabel->SetText(RewardText(payload));
    const bool isLesson = IsLessonTicket(*ticket);
    contentTypeLessonObject->SetActive(isLesson);
    contentTypeSprite->SetColor(isLesson ? CONTENT_TYPE_LESSON_COLOR : CONTENT_TYPE_OTHER_COLOR);
}

// The list

void ZentorTicketsPanelUI::Start()
{
    HUDAnimationPanel::Start();
    OnShowStart.Add(this, &ZentorTicketsPanelUI::RefreshLabels);
    RefreshLabels();
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &ZentorTicketsPanelUI::RefreshLabels);
    scroll_view->OnScrolled.Add(this, &ZentorTicketsPanelUI::DoScrollViewValueChange);
    // A change of the view's height alters which rows fall inside it without any scrolling, so the
    // rows are checked again here too.
    connect(scroll_view.get(), &QQuickItem::heightChanged, this, &ZentorTicketsPanelUI::DrawRowsInView);
}

void ZentorTicketsPanelUI::DrawRowsInView()
{
    for (const Ref<ZentorTicketItemBase>& row : ticket_item_info_list) {
        if (row)
            DrawOnlyIfInView(*scroll_view, row->Object());
    }
}

void ZentorTicketsPanelUI::RefreshLabels()
{
    FilterForOmniSelectorManager* filters = Filters();
    if (!filters)
        return;
    content_type_main_label->SetText(filters->content_type_filter.GetCurrentText());
    ticket_status_main_label->SetText(filters->ticket_status_filter.GetCurrentText());
    ticket_assign_main_label->SetText(filters->ticket_assign_filter.GetCurrentText());
}

void ZentorTicketsPanelUI::Show(float time)
{
    // Each showing starts the search again from page one, even if the filters are the same.
    HUDAnimationPanel::Show(time);
    UpdateTickets();
}

void ZentorTicketsPanelUI::OnDestroy()
{
    // The routine is a member coroutine that uses this page after every wait, so it is stopped
    // before the page is taken down.
    tickets_page_loaded_routine.Stop();
    HUDAnimationPanel::OnDestroy();
}

int ZentorTicketsPanelUI::PagesCount() const
{
    return pages_count;
}

void ZentorTicketsPanelUI::UpdateTickets()
{
    // The state is reset before ShowAllTickets, which reads the page number and clears the loading
    // flag itself when there is no school to ask for.
    current_tickets_page_number = 1;
    pages_count = 0;
    is_first_ticket_after_show = true;
    // The first page is on its way as much as any later one: a scroll to the end meanwhile must not cut it short.
    is_new_page_loading = true;
    // Rows are hidden, not destroyed. With the index back at -1, ShowNextTicket fills them again
    // from the first: after a search that made 12 rows, only the 13th ticket of the next one needs
    // a new row.
    for (const auto& row : ticket_item_info_list) {
        if (row)
            row->Object().SetActive(false);
    }
    current_ticket_index = -1;
    empty_list_obj->SetActive(false);
    ShowAllTickets();
    RepositionLater();
}

// Despite its name it loads one page, the one in `current_tickets_page_number`; UpdateTickets
// calls it for the first and RequestNextPage for the later ones.
void ZentorTicketsPanelUI::ShowAllTickets()
{
    LogInfo(AtNow("ZentorTicketsPanelUI ShowAllTickets"));
    if (!all_tickets_paginator)
        all_tickets_paginator = Make<PaginableDownloader<TicketContainer>>();
    else
        all_tickets_paginator->Clear();
    // A routine still filling rows would go on raising `current_ticket_index` alongside the one
    // that the coming page starts.
    tickets_page_loaded_routine.Stop();
    // The paginator is kept across searches and turns an answer to an earlier one into a failure: only the search
    // made last may end the loading look or step the page number back.
    const unsigned search = ++m_search;

    const IReportCardChoice* choice = IReportCardChoice::Current();
    const auto subject = choice ? choice->SelectedSubject() : nullptr;
    last_subject_id = choice ? choice->GetCurrentSelectedSubjectId() : 0;
    // Without a target school there is nothing that the server could answer for: the list stays empty.
    const std::optional<std::string> targetSchool = TargetSchool();
    if (!targetSchool) {
        empty_list_obj->SetActive(true);
        loading_indicator_object->SetActive(false);
        is_new_page_loading = false;
        return;
    }
    TutoringQueries::Pairs subjects;
    if (choice)
        choice->ChangeParametrBySubject(subject, subjects, TutoringQueries::TICKET_SUBJECT_KEY);
    FilterForOmniSelectorManager* filters = Filters();
    const int status = filters ? static_cast<int>(filters->ticket_status_filter.GetCurrentValue()) : 0;
    // The paginator was emptied above, so it is given its page size and search again before each
    // load, for later pages as well as the first.
    all_tickets_paginator->Reinit(
        TutoringQueries::TICKETS_PAGE_SIZE, 0,
        TutoringQueries::Tickets(*targetSchool, Auth::Instance().Username(), IsOnlyToMe(), status, subjects));

    // Copied for the callbacks, so that they report the page asked for even if the member has
    // changed by the time the answer comes.
    const int page = current_tickets_page_number;
    loading_indicator_object->SetActive(true);
    all_tickets_paginator->LoadPage(page,
                                    {this,
                                     [this, page, search] {
                                         if (search == m_search)
                                             TicketsPageLoaded(page);
                                     }},
                                    {this, [this, page, search] {
                                         if (search == m_search)
                                             TicketsPageFailed(page);
                                     }});
}

void ZentorTicketsPanelUI::TicketsPageLoaded(int page)
{
    LogInfo(AtNow("ZentorTicketsPanelUI TicketsPageLoaded()"));
    loading_indicator_object->SetActive(false);
    // Kept apart from the paginator, whose every search starts from no count: a failed page must not end the list.
    pages_count = all_tickets_paginator->Count();
    // At most one routine fills rows at a time. The loading flag stays set here and is cleared by
    // the routine once its rows are done.
    tickets_page_loaded_routine.Stop();
    if (RoutineManager* host = RoutineManager::Instance())
        tickets_page_loaded_routine = host->StartTask(ShowTicketsByPageNumber(page));
}

// Steps back so that RequestNextPage raises the number to the same page again: if page 3 fails,
// the number returns to 2, and the next request asks for 3.
void ZentorTicketsPanelUI::TicketsPageFailed(int page)
{
    LogInfo(fmt::format("ZentorTicketsPanelUI TicketsPageFailed page_number : {}", page));
    loading_indicator_object->SetActive(false);
    // The page can be asked for again by the next scroll to the end.
    if (page > 1 && current_tickets_page_number == page)
        --current_tickets_page_number;
    is_new_page_loading = false;
}

Task ZentorTicketsPanelUI::ShowTicketsByPageNumber(int page)
{
    LogInfo(fmt::format("ZentorTicketsPanelUI ShowTicketsByPageNumber() start for page_number : {}", page));
    // MoveTo can refuse a page that the paginator does not hold. The routine then ends with the
    // loading flag cleared, as a flag left set would block every later page.
    const auto current = all_tickets_paginator->MoveTo(page) ? all_tickets_paginator->CurrentPage() : std::nullopt;
    if (!current) {
        LogInfo(
            fmt::format("ZentorTicketsPanelUI ShowTicketsByPageNumber() end, page not held page_number : {}", page));
        is_new_page_loading = false;
        co_return;
    }
    // The list is kept in the coroutine's own frame, as filling it spans many waits.
    const std::vector<TicketPtr> tickets = current->ToList();
    // Only an empty first page means an empty list; an empty later page still has rows above it.
    empty_list_obj->SetActive(page < 2 && tickets.empty());
    for (const TicketPtr& ticket : tickets) {
        LogInfo(fmt::format("page_number = {}, add current_ticket_container.UUID = {}", page, ticket->UUID()));
        co_await ShowNextTicket(ticket);
    }
    // Only now may the next page come: asked for sooner, it would cut this page's rows short.
    is_new_page_loading = false;
    LogInfo(fmt::format("ZentorTicketsPanelUI ShowTicketsByPageNumber() end normaly page_number : {}", page));
    // A pupil already at the end, or a view that holds every row, moves no bar: the next page comes all the same,
    // once the rows have been laid out.
    co_await Wait(Seconds(WAIT_BEFORE_UPDATE_TIME));
    // The last row's RepositionLater uses the same delay, so the extra frame leaves room for the
    // grid to be laid out before the end is measured.
    co_await NextFrame();
    // This must stay the last step: RequestNextPage goes on to ShowAllTickets, which stops
    // `tickets_page_loaded_routine`, the routine running here. The chain of pages ends when the
    // rows outgrow the view or the last page is reached.
    if (IsEndInView())
        RequestNextPage();
}

Task ZentorTicketsPanelUI::ShowNextTicket(TicketPtr ticket)
{
    LogInfo(AtNow("ZentorTicketsPanelUI ShowNextTicket start") + ", current_ticket_container.UUID = " + ticket->UUID());
    // A ticket already shown is skipped without using up a row, for instance when new tickets push
    // it from one page onto the next between two requests. Only rows up to the current index are
    // compared, since those after it still hold tickets of an earlier search.
    for (int i = 0; i <= current_ticket_index && i < std::ssize(ticket_item_info_list); ++i) {
        const ZentorTicketItemBase* row = ticket_item_info_list[i].get();
        if (row && row->Object().IsActive() && row->Container() && row->Container()->UUID() == ticket->UUID()) {
            LogInfo(AtNow("ZentorTicketsPanelUI ShowNextTicket yield break") +
                    ", current_ticket_container.UUID = " + ticket->UUID());
            co_return;
        }
    }
    // Kept in a local, as the waits below come between choosing the row and filling it.
    const int index = ++current_ticket_index;
    // Rows are made only past the end of the list, one at most per ticket. The name pads the index
    // to four digits, because in name order "Ticket10" would come before "Ticket2", while
    // "Ticket0002" comes before "Ticket0010".
    if (index >= std::ssize(ticket_item_info_list)) {
        auto& row = Instantiate<ZentorTicketItemBase>(ticketItem, *base_table);
        // The grid orders its rows by name, so that rows made later stand after those made before.
        row.Object().SetName(fmt::format("Ticket{:04}", index));
        row.OnSelectTicket.Add(this, &ZentorTicketsPanelUI::DoZentorTicketPressed);
        row.OnSelectTicketLesson.Add(this, &ZentorTicketsPanelUI::DoZentorTicketLessonPressed);
        // The grid moves each row as it lays them out; each row is checked against the view as it moves.
        const auto drawIfInView = [this, &row] { DrawOnlyIfInView(*scroll_view, row.Object()); };
        // Qt drops these connections when the row's object or this page is destroyed.
        connect(&row.Object(), &QQuickItem::yChanged, this, drawIfInView);
        connect(&row.Object(), &QQuickItem::heightChanged, this, drawIfInView);
        ticket_item_info_list.emplace_back(&row);
        // A new row stays hidden until it has a ticket, so that the template's own texts are not
        // seen during the waits.
        row.Object().SetActive(false);
        co_await NextFrame();
    }
    co_await Wait(Seconds(WAIT_BEFORE_UPDATE_TIME));
    // Looked up again after the waits rather than held across them, since the row may have gone
    // meanwhile.
    ZentorTicketItemBase* row = ticket_item_info_list[index].get();
    if (!row)
        co_return;
    row->Object().SetActive(true);
    row->UpdateInfo(ticket);
    RepositionLater();
    // The exchange lets only the first ticket since UpdateTickets move the view to the start;
    // later tickets and pages leave the scroll position alone.
    if (std::exchange(is_first_ticket_after_show, false) && RoutineManager::Instance()) {
        // The page is passed as a parameter, not captured: a coroutine copies its parameters into
        // its frame, while captures would vanish with this temporary lambda at the end of the
        // statement. The Ref is tested after the wait because the page may be gone.
        RoutineManager::Instance()->StartTask([](Ref<ZentorTicketsPanelUI> page) -> Task {
            co_await Wait(Seconds(WAIT_BEFORE_UPDATE_TIME));
            if (page)
                page->scroll_view->ResetPosition();
        }(this));
    }
}

// Puts the layout off so that rows just switched on or off are counted in it. Without a routine
// manager the delay is left to the grid.
void ZentorTicketsPanelUI::RepositionLater()
{
    if (!RoutineManager::Instance())
        return base_table->RepositionLater();
    RoutineManager::Instance()->StartTask([](Ref<ZentorTicketsPanelUI> page) -> Task {
        co_await Wait(Seconds(WAIT_BEFORE_UPDATE_TIME));
        if (page && page->base_table)
            page->base_table->Reposition();
    }(this));
}

void ZentorTicketsPanelUI::DoScrollViewValueChange()
{
    DrawRowsInView();
    const ScrollBar* bar = scroll_view->scrollBar.get();
    // Slightly less than the full way counts as the end, so the bar need not reach exactly 1: at
    // 0.99 the next page is asked for, at 0.95 it is not.
    if (bar && bar->Value() > 0.98F)
        RequestNextPage();
}

bool ZentorTicketsPanelUI::IsEndInView()
{
    // The position is brought up to date first, since rows may have been added since the bar last
    // moved.
    scroll_view->UpdatePosition();
    const ScrollBar* bar = scroll_view->scrollBar.get();
    // Content no longer than the view counts as being at the end whatever the bar says, and even
    // when there is no bar.
    return scroll_view->ContentLength() <= scroll_view->ViewLength() || (bar && bar->Value() > 0.98F);
}

void ZentorTicketsPanelUI::RequestNextPage()
{
    // With `pages_count` at 3, page 2 leads on to 3 and page 3 stops here. Until the first answer
    // the count is 0, which stops here too.
    if (is_new_page_loading || current_tickets_page_number >= pages_count)
        return;
    // The flag is set before the load so that further scroll events cannot raise the number a
    // second time and skip a page.
    is_new_page_loading = true;
    ++current_tickets_page_number;
    ShowAllTickets();
}

void ZentorTicketsPanelUI::DoZentorTicketPressed(ZentorTicketItemBase& row)
{
    OnZentorTicketPressed.Raise(row.Container());
}

void ZentorTicketsPanelUI::DoZentorTicketLessonPressed(ZentorTicketItemBase& row)
{
    if (LeavingFlow* leaving = LeavingFlow::Current())
        leaving->SetZentorLessonContainerName("");
    // Forgotten before the type is checked, so that pressing a ticket without a lesson also
    // cancels the offer still awaited from an earlier press.
    m_offered_lesson_uuid.clear();
    if (!row.Container() || !IsLessonTicket(*row.Container()))
        return;
    // Set before the request is sent, because the answer is compared with it.
    m_offered_lesson_uuid = row.Container()->Payload()->UUID();
    RequestTicketLesson(*row.Container(), *this,
                        [](Component& page, const HttpRequestPtr& request, const HttpResponsePtr& response) {
                            static_cast<ZentorTicketsPanelUI&>(page).DoOnLoadedContainerByUUID(request, response);
                        });
}

void ZentorTicketsPanelUI::DoOnLoadedContainerByUUID(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    const auto lesson = ReadLesson(response);
    // Of two presses in quick succession only the last is offered, whichever answer comes last.
    if (!lesson || lesson->UUID() != m_offered_lesson_uuid)
        return;
    // Cleared once used: if the same row was pressed twice, the second answer no longer matches
    // and the lesson is offered once.
    m_offered_lesson_uuid.clear();
    if (LeavingFlow* leaving = LeavingFlow::Current())
        leaving->AttentionZentorLessonRun(lesson->Name());
}

void ZentorTicketsPanelUI::DoContentTypeOmniSelectorShow()
{
    // The ticket search takes no content type, so a choice here changes the label and starts no
    // search.
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->content_type_filter.CreateOmniSelector(*content_type_main_widget,
                                                        {this, [this](SelectorItem&) { RefreshLabels(); }});
}

void ZentorTicketsPanelUI::DoTicketStatusOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->ticket_status_filter.CreateOmniSelector(*ticket_status_main_widget, {this, [this](SelectorItem&) {
                                                                                          UpdateTickets();
                                                                                          RefreshLabels();
                                                                                      }});
}

void ZentorTicketsPanelUI::DoTicketAssignOmniSelectorShow()
{
    // Besides starting a new search, this choice decides whether the rows show the author or the
    // target user, which they read when they are filled.
    if (FilterForOmniSelectorManager* filters = Filters())
        filters->ticket_assign_filter.CreateOmniSelector(*ticket_assign_main_widget, {this, [this](SelectorItem&) {
                                                                                          UpdateTickets();
                                                                                          RefreshLabels();
                                                                                      }});
}

// The detail

void DetailZentorTicketPanelUI::Start()
{
    HUDAnimationPanel::Start();
    // The card starts hidden in the layout. The page starts only when first shown, after the hub has filled it, so
    // hiding the card here would hide a lesson that has already come.
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, [this] {
        // The subject's name is set as text in one language, so it has to be written again. The
        // null sprite leaves the icon as it is.
        if (ticket_container)
            ShowTutoringSubject(ticket_container->Payload()->TheExperienceReward().StudySubjectID(), nullptr,
                                ticketRewardDisciplineLabel.get());
    });
}

void DetailZentorTicketPanelUI::TicketInfoUIUpdate(const TicketPtr& ticket)
{
    // Stored before anything is requested, as the lesson's answer is checked against this ticket.
    // With null the page only forgets its ticket, so an answer still on its way is dropped.
    ticket_container = ticket;
    if (!ticket)
        return;
    for (Label* label : {ticketMessageLabel.get(), ticketAuthorLabel.get(), ticketStatusLabel.get(),
                         ticketRewardDisciplineLabel.get(), ticketRewardExpCountLabel.get()})
        label->SetText("");
    const TicketPayload& payload = *ticket->Payload();
    ticketAuthorLabel->SetText(ticket->OwnerLogin());
    ticketTargetUserLabel->SetText(payload.TargetUser());
    ticketMessageLabel->SetText(payload.Note());
    ShowStatus(*ticketStatusLabel, static_cast<int>(payload.Status()));
    ShowTutoringSubject(payload.TheExperienceReward().StudySubjectID(), ticketRewardDisciplineSprite.get(),
                        ticketRewardDisciplineLabel.get());
    ticketRewardExpCountLabel->SetText(RewardText(payload));

    // Hidden first, so that an earlier ticket's lesson is not seen beside this one. It stays
    // hidden for a ticket without a lesson, an unusable uuid or a failed answer.
    _contentObj->Object().SetActive(false);
    if (!IsLessonTicket(*ticket))
        return;
    RequestTicketLesson(*ticket, *this,
                        [](Component& page, const HttpRequestPtr& request, const HttpResponsePtr& response) {
                            static_cast<DetailZentorTicketPanelUI&>(page).DoOnLoadedContainerByUUID(request, response);
                        });
}

void DetailZentorTicketPanelUI::DoOnLoadedContainerByUUID(const HttpRequestPtr& request,
                                                          const HttpResponsePtr& response)
{
    const auto lesson = ReadLesson(response);
    // The page may show another ticket by now.
    if (!lesson || !ticket_container || !request || ticket_container->Payload()->UUID() != lesson->UUID())
        return;
    // The lesson's uuid is compared, not the ticket's: if two tickets name the same lesson, the
    // answer asked for by the first rightly fills the card of the second.
    _contentObj->Object().SetActive(true);
    _contentObj->UpdateInfo(lesson);
}

} // namespace orbisk
