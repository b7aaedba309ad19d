/*
 * Loads the list of schools page by page and lets the user pick one. The model first fetches the
 * owners' names, then searches for their records, and raises events that the controller passes on
 * to the view. Matches beyond the first page enter the list at once as empty records; when
 * scrolling comes near one, the view asks for the next page through the controller. Model and view
 * share the record objects, so the model fills an empty record in place and the view has only to
 * redraw. Confirming a choice sends a duty event, tells the listeners and closes the screen.
 */
#include "hub/accounts/sign_in/school_select_screen.h"

#include "connection/events/events_sender.h"
#include "core/containers/json_container.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/schools/duty_events.h"
#include "data/schools/school_data_payload.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/text/strings.h"
#include "scene/objects/templates.h"
#include "scene/widgets/label.h"
#include "scene/widgets/rich_text.h"
#include "scene/widgets/scroll_view.h"

namespace orbisk {
namespace {

using qel3::Auth;
using School = SchoolSelectModel::SchoolData;

// The school with this UUID is treated apart twice: the view moves it to the top of the list and
// never shows it as locked.
constexpr char DEFAULT_SCHOOL_UUID[] = "c7fbc6450a3e463a8506b132edfffcbe";
constexpr char NAMELESS_SCHOOL[] = "…";
// A phone number with exactly this text counts as no number at all and is stored as empty, which
// keeps it out of the description.
constexpr char ERROR_PHONE[] = "<<<ERROR>>>";

// Gives null when the value is not an object, the key is missing or the member is not an object,
// so callers need a single test. The pointer leads into the given JSON and is valid only as long
// as that lives.
const JsonObject* ObjectMember(const Json& json, std::string_view key)
{
    const auto* object = json.if_object();
    const auto* member = object ? object->if_contains(key) : nullptr;
    return member ? member->if_object() : nullptr;
}

} // namespace

void School::SetByPayload(const qel3::SchoolDataPayload& payload)
{
    Name = payload.Name();
    Description = payload.Description();
    Address = payload.Address();
    ContactInfo = payload.ContactInfo();
    Website = payload.Website();
    Email = payload.Email();
    PhoneNumber = payload.PhoneNumber() == ERROR_PHONE ? std::string() : payload.PhoneNumber();
    Country = payload.Country();
    Region = payload.Region();
    City = payload.City();
    Language = payload.Language();
    // One auto-approved duty is enough to open the school; with a count of 0 the school is shown
    // as locked, unless it is the default one.
    IsAutoApproval = payload.AutoApproveDuties().Count() > 0;
    IsActive = payload.IsActive();
}

void SchoolSelectModel::GetSchoolUsernames()
{
    const std::string address = Replace(qel3::Constants::CONTAINER_ENDPOINT_BY_UUID,
                                        qel3::Constants::FORM_PARAM_UUID_TEMPLATE, VellacadListUUID);
    const auto request =
        Make<HttpRequest>(Uri(address), HttpMethod::Get, HttpCallback{this, &SchoolSelectModel::OnOwnersAnswered});
    Auth::Instance().SendUnautorizedRequest(request, true);
}

void SchoolSelectModel::OnOwnersAnswered(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // A failed request, unreadable JSON and a missing step on the path payload, value, content all
    // end in the same error event, and then no search is sent.
    const auto body = IsSuccess(response) ? TryParseJson(response->Text()) : std::nullopt;
    const JsonObject* payload = body ? ObjectMember(*body, "payload") : nullptr;
    const JsonObject* value =
        payload ? payload->if_contains("value") ? payload->at("value").if_object() : nullptr : nullptr;
    const Json* content = value ? value->if_contains("content") : nullptr;
    if (!content || !content->is_array()) {
        OnSchoolsLoadingError.Raise();
        return;
    }
    // The order of these names matters later: it decides the order of the schools on the first
    // page.
    m_owners.clear();
    for (const Json& owner : content->as_array())
        if (owner.is_string())
            m_owners.emplace_back(owner.as_string());
    SendSearch(m_owners);
}

void SchoolSelectModel::SendSearch(const std::vector<std::string>& owners)
{
    const auto request = Make<HttpRequest>(Uri(qel3::Constants::ENDPOINT_CONTAINERS_PAGINATED_FIND), HttpMethod::Post,
                                           HttpCallback{this, &SchoolSelectModel::OnSearchAnswered});
    request->AddField("name", qel3::Constants::USER_PUBLIC_DATA_VELLACAD_DATA);
    request->AddField("offset", "0");
    request->AddField("limit", std::to_string(PAGE_SIZE));
    // The same field name is added once per owner, so two owners give two fields in one form.
    for (const std::string& owner : owners)
        request->AddField(qel3::Constants::FIND_PARAM_OWNER_USERNAME, owner);
    Auth::Instance().SendUnautorizedRequest(request, true);
}

// Sorts records by the position of their owner in the list and drops those whose owner is not in
// it. With owners b, a and records a1, b1, a2 the result is b1, a1, a2: records of one owner keep
// their order. A record taken is replaced by null, so an owner named twice does not bring it in
// twice.
std::vector<SchoolSelectModel::SchoolDataPtr> SchoolSelectModel::OrderByOwners(std::vector<SchoolDataPtr> records,
                                                                               const std::vector<std::string>& owners)
{
    std::vector<SchoolDataPtr> ordered;
    for (const std::string& owner : owners)
        for (SchoolDataPtr& record : records)
            if (record && record->OwnerLogin == owner)
                ordered.push_back(std::exchange(record, nullptr));
    return ordered;
}

namespace {

/// The readable records of a search answer's "results", in answer order.
std::vector<SchoolSelectModel::SchoolDataPtr> ReadRecords(const Json& results)
{
    std::vector<SchoolSelectModel::SchoolDataPtr> records;
    for (const Json& element : results.as_array()) {
        // The try block sits inside the loop so that one unreadable record is logged and skipped
        // while the others still come through.
        try {
            const auto container = Make<qel3::JsonContainer<qel3::SchoolDataPayload>>(element);
            auto record = std::make_shared<School>();
            record->OwnerLogin = container->OwnerLogin();
            record->SchoolUUID = container->UUID();
            // Set even when there is no payload. The record is then shown without a name, but it
            // does not count as waiting for a page, so LookAhead will not ask for it again.
            record->IsLoaded = true;
            if (container->Payload())
                record->SetByPayload(*container->Payload());
            records.push_back(std::move(record));
        } catch (const std::exception& error) {
            LogWarning(std::string("A school record cannot be read: ") + error.what());
        }
    }
    return records;
}

// An empty string stands for "no further page", whether the link is missing, null or not a string.
std::string NextPageLink(const JsonObject& answer)
{
    const Json* next = answer.if_contains("next");
    return next && next->is_string() ? std::string(next->as_string()) : std::string();
}

// The result points into the body, which must outlive it. A non-null result also proves that the
// body holds an object, and the callers rely on this when they read the link.
const Json* ResultsOf(const std::optional<Json>& body)
{
    const auto* object = body ? body->if_object() : nullptr;
    const Json* results = object ? object->if_contains("results") : nullptr;
    return results && results->is_array() ? results : nullptr;
}

} // namespace

void SchoolSelectModel::OnSearchAnswered(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    const auto body = IsSuccess(response) ? TryParseJson(response->Text()) : std::nullopt;
    const Json* results = ResultsOf(body);
    if (!results) {
        OnSchoolsLoadingError.Raise();
        return;
    }
    std::vector<SchoolDataPtr> page = OrderByOwners(ReadRecords(*results), m_owners);
    // This is the index of the last filled record, not a count, and it must be taken before the
    // empty records are added. With an empty list and 20 records it becomes 19, so the next page
    // starts filling at index 20.
    m_totalLoaded = static_cast<int>(m_available.size() + page.size()) - 1;
    // The matches beyond this page stand as empty records until their page arrives; without a link to it, there are
    // none to wait for.
    const JsonObject& answer = body->as_object();
    m_nextPageLink = NextPageLink(answer);
    const Json* count = answer.if_contains("count");
    const std::int64_t matches = count && count->is_int64() ? count->as_int64() : 0;
    const std::int64_t fetched = static_cast<std::int64_t>(results->as_array().size());
    // The gap is measured against what the server sent, not against what survived reading and
    // sorting. With 45 matches and 20 sent, 25 empty records follow, even if only 18 of the 20
    // were usable.
    if (!m_nextPageLink.empty() && matches > fetched)
        for (std::int64_t missing = matches - fetched; missing > 0; --missing)
            page.push_back(std::make_shared<School>());
    // The link and m_totalLoaded have to be up to date by now: adding the page can make the view
    // show cells and ask for the next page straight away.
    AddSchoolPageAndInform(page);
    SchoolDataChanged.Raise();
}

void SchoolSelectModel::AddSchoolPageAndInform(const std::vector<SchoolDataPtr>& page)
{
    // The pointers are copied, not the records, so the listeners get the very objects the model
    // fills later.
    m_available.insert(m_available.end(), page.begin(), page.end());
    SchoolDataAdded.Raise(page);
}

void SchoolSelectModel::SendNextPageRequest()
{
    if (m_nextPageLink.empty())
        return;
    // Taking the link out lets one request through per link. The view may ask again with each cell
    // that appears, and those calls end at the check above until an answer brings a new link.
    const std::string link = std::exchange(m_nextPageLink, {});
    LogInfo("Next page of schools: " + link);
    const auto request =
        Make<HttpRequest>(Uri(link), HttpMethod::Get, HttpCallback{this, &SchoolSelectModel::OnNextPageAnswered});
    Auth::Instance().SendUnautorizedRequest(request, false);
}

void SchoolSelectModel::OnNextPageAnswered(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    const auto body = IsSuccess(response) ? TryParseJson(response->Text()) : std::nullopt;
    const Json* results = ResultsOf(body);
    if (!results) {
        OnSchoolsLoadingError.Raise();
        return;
    }
    // The records are moved into the objects already in the list, not put there as new pointers.
    // The view holds the same pointers, so a replaced pointer would leave it with the empty
    // record.
    for (const SchoolDataPtr& record : ReadRecords(*results)) {
        const auto index = static_cast<std::size_t>(m_totalLoaded + 1);
        // An answer may bring more records than there are empty places; the surplus is dropped, as
        // nothing was reserved for it.
        if (index >= m_available.size())
            break;
        *m_available[index] = std::move(*record);
        ++m_totalLoaded;
    }
    m_nextPageLink = NextPageLink(body->as_object());
    if (SchoolDataChanged.IsEmpty())
        LogError("SOMETHING WENT TERRIBLY WRONG WHILE PAGINATING!");
    SchoolDataChanged.Raise();
}

void SchoolSelectCellView::OnEnable()
{
    m_button->Pressed.AddUnique(this, &SchoolSelectCellView::OnPressed);
}

void SchoolSelectCellView::OnDisable()
{
    m_nameText->SetText({});
    m_button->Pressed.Remove(this, &SchoolSelectCellView::OnPressed);
}

void SchoolSelectCellView::SetData(const std::string& schoolName, bool isLocked)
{
    // An empty record has no name yet, so its cell shows the ellipsis until its page arrives.
    m_nameText->SetText(schoolName.empty() ? NAMELESS_SCHOOL : schoolName);
    m_lockImage->SetActive(isLocked);
}

void SchoolSelectCellView::SetSelected(bool selected)
{
    // The exchange stores the new state and yields the old one, so the signal goes out only on a
    // real change and repeated calls do not disturb the bindings.
    if (std::exchange(m_selected, selected) != selected)
        Q_EMIT selectedChanged();
}

void SchoolSelectView::OnCreate()
{
    m_scroller->Delegate = this;
    m_scroller->CellViewVisibilityChanged.Add(this, &SchoolSelectView::OnCellVisibilityChanged);
    m_confirmButton->Pressed.Add(this, &SchoolSelectView::OnConfirm);
}

void SchoolSelectView::SetDescriptionText()
{
    m_descriptionText->SetText(m_localeProvider->GetText("auth_school_select_info_default"));
}

std::string SchoolSelectView::DescriptionText() const
{
    return m_descriptionText->Text();
}

// The default school is open to everyone; any other is open only with auto-approval.
bool SchoolSelectView::IsLocked(const School& school)
{
    return school.SchoolUUID != DEFAULT_SCHOOL_UUID && !school.IsAutoApproval;
}

const School* SchoolSelectView::Record(int dataIndex) const
{
    // Any index outside the list gives null, including -1, which stands for "nothing selected".
    // The signed size keeps a negative index from turning into a huge unsigned one in the
    // comparison.
    return dataIndex >= 0 && dataIndex < std::ssize(m_schools) ? m_schools[dataIndex].get() : nullptr;
}

void SchoolSelectView::AddSchoolsToView(const std::vector<SchoolSelectModel::SchoolDataPtr>& schools)
{
    m_schools.insert(m_schools.end(), schools.begin(), schools.end());
    const auto isDefault = [](const SchoolSelectModel::SchoolDataPtr& school) {
        return school->SchoolUUID == DEFAULT_SCHOOL_UUID;
    };
    // The new batch is tested first, which guarantees that the search in the full list finds
    // something and that found + 1 is valid. The rotation brings the default school to the front
    // and keeps the rest in order: a, b, D, c becomes D, a, b, c. The model's list is not
    // reordered, so the same index can mean different schools in the two lists.
    if (std::ranges::any_of(schools, isDefault)) {
        const auto found = std::ranges::find_if(m_schools, isDefault);
        std::rotate(m_schools.begin(), found, found + 1);
    }
    m_scroller->ReloadData(0);
    Q_EMIT cellCountChanged();
}

void SchoolSelectView::ReloadData()
{
    m_scroller->RefreshActiveCellViews();
}

ScrollerCell& SchoolSelectView::GetCellView(CellScroller& scroller, int)
{
    // A recycled cell may still carry the state of another row. It gets its name, lock and
    // selection in OnCellVisibilityChanged, not here.
    if (ScrollerCell* recycled = scroller.TakeRecycledCell())
        return *recycled;
    return Instantiate<SchoolSelectCellView>(m_cellTemplate, *scroller.scrollView->content);
}

void SchoolSelectView::OnCellVisibilityChanged(ScrollerCell& shown, bool visible)
{
    // The cast holds because GetCellView creates no other type of cell for this scroller.
    auto& cell = static_cast<SchoolSelectCellView&>(shown);
    if (!visible) {
        // Only the cell loses its highlight; the selected index is kept, so the school is
        // highlighted again when it scrolls back into sight.
        if (cell.DataIndex() == m_currentlySelectedDataIndex)
            cell.DeselectCell();
        cell.CellViewPressed.Remove(this, &SchoolSelectView::OnCellPressed);
        cell.CellViewRefreshRequested.Remove(this, &SchoolSelectView::OnCellRefreshRequested);
        return;
    }
    cell.CellViewPressed.AddUnique(this, &SchoolSelectView::OnCellPressed);
    cell.CellViewRefreshRequested.AddUnique(this, &SchoolSelectView::OnCellRefreshRequested);
    const int index = cell.DataIndex();
    // Names the object after its row, padded to five digits: row 42 becomes "00042".
    cell.Object().setObjectName(QStringLiteral("%1").arg(index, 5, 10, QLatin1Char('0')));
    if (const School* school = Record(index))
        cell.SetData(school->Name, IsLocked(*school));
    // Selection follows the row index because cells are reused. The row may come back in a
    // different cell object, so the remembered cell is renewed as well.
    if (index == m_currentlySelectedDataIndex) {
        cell.SelectCell();
        m_previouslySelectedCell = &cell;
    } else {
        cell.DeselectCell();
    }
    LookAhead();
}

void SchoolSelectView::LookAhead()
{
    // The cells in sight count too: a jump to the very end would otherwise leave the last page unasked for.
    const int count = static_cast<int>(m_schools.size());
    // EndDataIndex is the last row in sight, hence the + 1 for an exclusive end. If it is 12,
    // LOOK_AHEAD is 5 and there are 15 records, the end is min(18, 15) = 15, which keeps the loop
    // inside the list.
    const int end = std::min(m_scroller->EndDataIndex() + 1 + LOOK_AHEAD, count);
    for (int index = std::max(m_scroller->StartDataIndex(), 0); index < end; ++index)
        if (!m_schools[index]->IsLoaded) {
            // One request is enough however many empty records are near: pages are fetched by link
            // in sequence, not by row.
            NextPageRequested.Raise();
            return;
        }
}

void SchoolSelectView::OnCellRefreshRequested(SchoolSelectCellView& cell)
{
    const School* school = Record(cell.DataIndex());
    // Empty and nameless records are left alone, so their cells keep what they already show.
    if (school && school->IsLoaded && !school->Name.empty())
        cell.SetData(school->Name, IsLocked(*school));
}

void SchoolSelectView::OnCellPressed(SchoolSelectCellView& cell)
{
    SchoolSelectCellView* previous = m_previouslySelectedCell.get();
    if (previous)
        previous->DeselectCell();
    const int index = cell.DataIndex();
    const School* school = Record(index);
    if (!school || !school->IsLoaded)
        return;
    // A press on another row selects it; a second press on the selected row falls through to the
    // code below and clears the choice. With row 3 selected, pressing 7 selects 7, and pressing 7
    // again sets the index to -1, restores the default text and brings back the skip button.
    if (!previous || index != m_currentlySelectedDataIndex) {
        m_previouslySelectedCell = &cell;
        cell.SelectCell();
        m_currentlySelectedDataIndex = index;
        m_skipButton->SetShown(false);
        m_confirmButton->SetShown(true);
        if (m_descriptionScrollRect)
            m_descriptionScrollRect->ResetPosition();
        m_descriptionText->SetText(SchoolInfo(*school, *m_localeProvider));
        return;
    }
    cell.DeselectCell();
    m_currentlySelectedDataIndex = -1;
    m_previouslySelectedCell = nullptr;
    SetDescriptionText();
    m_skipButton->SetShown(true);
    m_confirmButton->SetShown(false);
}

std::string SchoolSelectView::SchoolInfo(const School& school, LocaleProvider& provider)
{
    // The order of this table is the order on the screen. A new field needs a line here with its
    // locale key.
    const std::pair<const std::string School::*, const char*> fields[] = {
        {&School::Name, "auth_school_select_info_name"},
        {&School::Description, "auth_school_select_info_description"},
        {&School::Address, "auth_school_select_info_physical_address"},
        {&School::ContactInfo, "auth_school_select_info_contacts"},
        {&School::PhoneNumber, "auth_school_select_info_phone"},
        {&School::Website, "auth_school_select_info_website"},
        {&School::Email, "auth_school_select_info_email"},
        {&School::Country, "auth_school_select_info_country"},
        {&School::Region, "auth_school_select_info_region"},
        {&School::City, "auth_school_select_info_city"},
        {&School::Language, "auth_school_select_info_language"},
    };
    std::string info;
    // Each filled field gives a bold caption, its value and a blank line, while empty fields leave
    // no caption behind. The value is escaped because the label reads rich text, and a tag inside
    // a school's data would otherwise be taken as formatting.
    for (const auto& [field, key] : fields)
        if (const std::string& value = school.*field; !value.empty())
            info += "<b>" + provider.GetText(key) + "</b>\n" + EscapeRichText(value) + "\n\n";
    return info;
}

void SchoolSelectView::OnConfirm()
{
    // With nothing selected the index is -1 and Record gives null, so a press on confirm has no
    // effect.
    const School* school = Record(m_currentlySelectedDataIndex);
    if (!school)
        return;
    // A copy: the handlers empty the list as the screen closes.
    const School chosen = *school;
    SchoolSelected.Raise(chosen);
}

void SchoolSelectView::ResetView()
{
    // The list is emptied before the scroller reloads, so that the reload already works with no
    // records.
    m_schools.clear();
    m_scroller->ReloadData(0);
    Q_EMIT cellCountChanged();
    m_confirmButton->SetShown(false);
    m_skipButton->SetShown(true);
    m_descriptionText->SetText({});
}

std::vector<SchoolSelectCellView*> SchoolSelectView::Cells() const
{
    std::vector<SchoolSelectCellView*> cells;
    for (ScrollerCell* cell : m_scroller->ActiveCellViews())
        cells.push_back(static_cast<SchoolSelectCellView*>(cell));
    // Callers get the cells from top to bottom by row, whatever order the scroller keeps them in.
    std::ranges::sort(cells, {}, &SchoolSelectCellView::DataIndex);
    return cells;
}

void SchoolSelectController::Initialize()
{
    // A new model on each opening starts with an empty list and no link, so nothing from an
    // earlier visit is mixed in.
    m_model = Make<SchoolSelectModel>();
    m_schoolSelectView->Localize(GetLocaleProvider());
    m_schoolSelectView->SetLocaleProvider(GetLocaleProvider());
    m_schoolSelectView->SetDescriptionText();
    Header().Initialize(GetText("auth_school_select_header_text"), true);
    Header().View().Enable();
    auto& view = *m_schoolSelectView;
    view.ConfirmButton().Pressed.AddUnique(this, &SchoolSelectController::OnConfirmPressed);
    view.SkipButton().Pressed.AddUnique(this, &SchoolSelectController::OnSkip);
    view.SchoolSelected.AddUnique(this, &SchoolSelectController::OnSchoolSelected);
    view.NextPageRequested.AddUnique(this, &SchoolSelectController::OnNextPageRequested);
    m_model->SchoolDataAdded.Add(this, &SchoolSelectController::OnSchoolsAdded);
    m_model->SchoolDataChanged.Add(this, &SchoolSelectController::OnSchoolsChanged);
    // The request comes last, after the handlers are attached, so that no answer can arrive before
    // someone listens.
    m_model->GetSchoolUsernames();
}

void SchoolSelectController::OnSchoolsAdded(const std::vector<SchoolSelectModel::SchoolDataPtr>& schools)
{
    m_schoolSelectView->AddSchoolsToView(schools);
}

void SchoolSelectController::OnSchoolsChanged()
{
    m_schoolSelectView->ReloadData();
}

void SchoolSelectController::OnNextPageRequested()
{
    // DisableModule drops the model, so a request for a page can find none.
    if (m_model)
        m_model->SendNextPageRequest();
}

void SchoolSelectController::DisableModule()
{
    m_schoolSelectView->ResetView();
    Unsubscribe();
    // Unsubscribe takes care of the view's events only. The handlers on the model's events are not
    // removed one by one, as the controller gives up the model itself here.
    m_model = nullptr;
    m_schoolSelectView->Disable();
}

void SchoolSelectController::Unsubscribe()
{
    auto& view = *m_schoolSelectView;
    view.ConfirmButton().Pressed.Remove(this, &SchoolSelectController::OnConfirmPressed);
    view.SkipButton().Pressed.Remove(this, &SchoolSelectController::OnSkip);
    view.SchoolSelected.Remove(this, &SchoolSelectController::OnSchoolSelected);
    view.NextPageRequested.Remove(this, &SchoolSelectController::OnNextPageRequested);
}

void SchoolSelectController::OnSchoolSelected(const SchoolSelectModel::SchoolData& school)
{
    // The request to join goes out before the listeners hear of the choice, and the screen closes
    // last. Closing empties the view's list, but the school passed in is the copy made in
    // OnConfirm and stays valid to the end.
    qel3::EventsSender::Instance().Send(qel3::EventsDatabase::GetGeneralAssignDutyToMe(
        school.SchoolUUID, "", true, 0, "", qel3::DutyLevel::Pupil, JOIN_MESSAGE));
    SchoolSelected.Raise(school);
    DisableModule();
}

} // namespace orbisk
