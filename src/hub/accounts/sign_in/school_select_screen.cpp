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

namespace orbisk {
namespace {

using qel3::Auth;
using School = SchoolSelectModel::SchoolData;

constexpr char DEFAULT_SCHOOL_UUID[] = "c7fbc6450a3e463a8506b132edfffcbe";
constexpr char NAMELESS_SCHOOL[] = "…";
constexpr char ERROR_PHONE[] = "<<<ERROR>>>";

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
    const auto body = IsSuccess(response) ? TryParseJson(response->Text()) : std::nullopt;
    const JsonObject* payload = body ? ObjectMember(*body, "payload") : nullptr;
    const JsonObject* value =
        payload ? payload->if_contains("value") ? payload->at("value").if_object() : nullptr : nullptr;
    const Json* content = value ? value->if_contains("content") : nullptr;
    if (!content || !content->is_array()) {
        OnSchoolsLoadingError.Raise();
        return;
    }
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
    request->AddField("limit", "1000");
    for (const std::string& owner : owners)
        request->AddField(qel3::Constants::FIND_PARAM_OWNER_USERNAME, owner);
    Auth::Instance().SendUnautorizedRequest(request, true);
}

std::vector<School> SchoolSelectModel::OrderByOwners(std::vector<School> records,
                                                     const std::vector<std::string>& owners)
{
    std::vector<School> ordered;
    for (const std::string& owner : owners)
        for (School& record : records)
            if (record.OwnerLogin == owner && record.IsLoaded) {
                ordered.push_back(std::move(record));
                record.IsLoaded = false;
            }
    return ordered;
}

void SchoolSelectModel::OnSearchAnswered(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    const auto body = IsSuccess(response) ? TryParseJson(response->Text()) : std::nullopt;
    const auto* object = body ? body->if_object() : nullptr;
    const Json* results = object ? object->if_contains("results") : nullptr;
    if (!results || !results->is_array()) {
        OnSchoolsLoadingError.Raise();
        return;
    }
    std::vector<School> records;
    for (const Json& element : results->as_array()) {
        try {
            const auto container = Make<qel3::JsonContainer<qel3::SchoolDataPayload>>(element);
            School record;
            record.OwnerLogin = container->OwnerLogin();
            record.SchoolUUID = container->UUID();
            record.IsLoaded = true;
            if (container->Payload())
                record.SetByPayload(*container->Payload());
            records.push_back(std::move(record));
        } catch (const std::exception& error) {
            LogWarning(std::string("A school record cannot be read: ") + error.what());
        }
    }
    const std::vector<School> added = OrderByOwners(std::move(records), m_owners);
    m_available.insert(m_available.end(), added.begin(), added.end());
    SchoolDataAdded.Raise(added);
    if (const Json* next = object->if_contains("next"); next && next->is_string())
        m_nextPageLink = std::string(next->as_string());
    SchoolDataChanged.Raise();
}

void SchoolSelectCellView::OnCreate()
{
    m_button->Pressed.Add(this, &SchoolSelectCellView::OnPressed);
}

void SchoolSelectCellView::SetData(const std::string& schoolName, bool isLocked)
{
    m_nameText->SetText(schoolName.empty() ? NAMELESS_SCHOOL : schoolName);
    m_lockImage->SetActive(isLocked);
}

void SchoolSelectCellView::SetSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        Q_EMIT selectedChanged();
}

void SchoolSelectView::OnCreate()
{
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

bool SchoolSelectView::IsLocked(const School& school) const
{
    return school.SchoolUUID != DEFAULT_SCHOOL_UUID && !school.IsAutoApproval;
}

void SchoolSelectView::AddSchoolsToView(const std::vector<School>& schools)
{
    m_schoolDatas.insert(m_schoolDatas.end(), schools.begin(), schools.end());
    const auto isDefault = [](const School& school) { return school.SchoolUUID == DEFAULT_SCHOOL_UUID; };
    if (std::ranges::any_of(schools, isDefault)) {
        const auto found = std::ranges::find_if(m_schoolDatas, isDefault);
        std::rotate(m_schoolDatas.begin(), found, found + 1);
    }
    Rebuild();
}

void SchoolSelectView::Rebuild()
{
    // Rows are kept, and only hidden, once made: a list of a thousand schools costs its rows only once.
    while (m_cells.size() < m_schoolDatas.size()) {
        auto& cell = Instantiate<SchoolSelectCellView>(m_cellTemplate, *m_list);
        cell.CellViewPressed.Add(this, &SchoolSelectView::OnCellPressed);
        m_cells.emplace_back(&cell);
    }
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        SchoolSelectCellView& cell = *m_cells[index];
        const bool used = index < m_schoolDatas.size();
        cell.Object().SetActive(used);
        if (!used)
            continue;
        cell.DataIndex = static_cast<int>(index);
        cell.Object().setObjectName(QStringLiteral("%1").arg(index, 5, 10, QLatin1Char('0')));
        cell.SetData(m_schoolDatas[index].Name, IsLocked(m_schoolDatas[index]));
        if (cell.DataIndex == m_currentlySelectedDataIndex)
            cell.SelectCell();
        else
            cell.DeselectCell();
    }
}

void SchoolSelectView::OnCellPressed(SchoolSelectCellView& cell)
{
    for (const auto& other : m_cells)
        if (other)
            other->DeselectCell();
    const int index = cell.DataIndex;
    if (index < 0 || index >= static_cast<int>(m_schoolDatas.size()) || !m_schoolDatas[index].IsLoaded)
        return;
    if (index != m_currentlySelectedDataIndex) {
        cell.SelectCell();
        m_currentlySelectedDataIndex = index;
        m_skipButton->SetShown(false);
        m_confirmButton->SetShown(true);
        m_descriptionText->SetText(SchoolInfo(m_schoolDatas[index], *m_localeProvider));
        return;
    }
    m_currentlySelectedDataIndex = -1;
    SetDescriptionText();
    m_skipButton->SetShown(true);
    m_confirmButton->SetShown(false);
}

std::string SchoolSelectView::SchoolInfo(const School& school, LocaleProvider& provider)
{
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
    for (const auto& [field, key] : fields)
        if (const std::string& value = school.*field; !value.empty())
            info += "<b>" + provider.GetText(key) + "</b>\n" + EscapeRichText(value) + "\n\n";
    return info;
}

void SchoolSelectView::OnConfirm()
{
    if (m_currentlySelectedDataIndex < 0 || m_currentlySelectedDataIndex >= static_cast<int>(m_schoolDatas.size()))
        return;
    // A copy: the handlers empty the list as the screen closes.
    const School chosen = m_schoolDatas[m_currentlySelectedDataIndex];
    SchoolSelected.Raise(chosen);
}

void SchoolSelectView::ResetView()
{
    m_schoolDatas.clear();
    Rebuild();
    m_confirmButton->SetShown(false);
    m_skipButton->SetShown(true);
    m_descriptionText->SetText({});
}

std::vector<SchoolSelectCellView*> SchoolSelectView::Cells() const
{
    std::vector<SchoolSelectCellView*> cells;
    for (std::size_t index = 0; index < m_schoolDatas.size() && index < m_cells.size(); ++index)
        cells.push_back(m_cells[index].get());
    return cells;
}

void SchoolSelectController::Initialize()
{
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
    m_model->SchoolDataAdded.Add(this, &SchoolSelectController::OnSchoolsAdded);
    m_model->GetSchoolUsernames();
}

void SchoolSelectController::OnSchoolsAdded(const std::vector<SchoolSelectModel::SchoolData>& schools)
{
    m_schoolSelectView->AddSchoolsToView(schools);
}

void SchoolSelectController::DisableModule()
{
    m_schoolSelectView->ResetView();
    Unsubscribe();
    m_model = nullptr;
    m_schoolSelectView->Disable();
}

void SchoolSelectController::Unsubscribe()
{
    auto& view = *m_schoolSelectView;
    view.ConfirmButton().Pressed.Remove(this, &SchoolSelectController::OnConfirmPressed);
    view.SkipButton().Pressed.Remove(this, &SchoolSelectController::OnSkip);
    view.SchoolSelected.Remove(this, &SchoolSelectController::OnSchoolSelected);
}

void SchoolSelectController::OnSchoolSelected(const SchoolSelectModel::SchoolData& school)
{
    qel3::EventsSender::Instance().Send(qel3::EventsDatabase::GetGeneralAssignDutyToMe(
        school.SchoolUUID, "", true, 0, "", qel3::DutyLevel::Pupil, JOIN_MESSAGE));
    SchoolSelected.Raise(school);
    DisableModule();
}

} // namespace orbisk
