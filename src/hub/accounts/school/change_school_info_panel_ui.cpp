/*
 * Shows the pupil's place in a school and the active duty requests, and lets a request be
 * cancelled. Show fills one school row from the profile at once, then asks a paginator for the
 * first page of requests, whose answer arrives in ActiveDutyRequestsPageLoaded. Rows are created
 * on demand, hidden rather than destroyed, and reused at the next showing, so a fill starts by
 * clearing old texts. A cancellation goes from the row through a yes/no question to an event for
 * the server, with the chosen request held in two fields in between.
 */
#include "hub/accounts/school/change_school_info_panel_ui.h"

#include "app_services/localization/localize.h"
#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "core/values/translations.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "data/schools/group_data_payload.h"
#include "data/schools/school_data_payload.h"
#include "data/schools/school_tables.h"
#include "hub/shell/controller/shared_panels.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/flows/hub_language.h"
#include "platform/text/enum_names.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "ui/extensions/scene_object_extensions.h"

namespace orbisk {
namespace {

using qel3::DutyLevel;
using qel3::PlayerProfile;

void Append(Label& label, const std::string& text)
{
    // The separator goes only between entries: the first text stands alone, and a second one
    // follows it after DIVINER_SIMBOL. Labels that collect several duties must therefore be
    // emptied before a new fill.
    const std::string before = label.Text();
    label.SetText(before.empty() ? text : before + SchoolInfoItem::DIVINER_SIMBOL + text);
}

void Show(SceneObject* line, Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
    SetActive(line, true);
}

/// The name of a level, or its number for one that has no name.
std::string LevelName(int level)
{
    return EnumName(static_cast<DutyLevel>(level));
}

std::string LevelText(int level)
{
    // The translations are looked up by the level first and then by the hub's current language.
    return qel3::Translations::Instance()[static_cast<DutyLevel>(level)][CurrentHubLanguage()];
}

std::string SubjectName(int id)
{
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto subjects = general ? general->Subjects() : nullptr;
    // A missing catalogue and an unknown subject both fall back to the number, so id 17 reads "17"
    // rather than leaving a gap.
    if (!subjects || !subjects->Contains(id))
        return std::to_string(id);
    return subjects->Item(id)->Payload()->Name()[CurrentHubLanguage()];
}

} // namespace

// The school row

const char* SchoolInfoItem::DutyKey(int level)
{
    // Only these exact levels have a text of their own. For any other the null result sends
    // SetDutes to its general rule, so a level added here stops using that rule.
    switch (level) {
    case 203:
        return "duty_member_key";
    case 206:
        return "duty_accept_guest_requests_key";
    case 207:
        return "duty_remove_guests_key";
    case 210:
        return "duty_accept_and_removal_guests_key";
    case 401:
        return "duty_tasks_assignment_key";
    case 404:
        return "duty_form_master_key";
    case 600:
        return "duty_school_members_administration_key";
    case 804:
        return "duty_school_administration_key";
    default:
        return nullptr;
    }
}

void SchoolInfoItem::Clear()
{
    for (Label* label : {groups_label.get(), disciplines_label.get(), dutes_label.get(), role_label.get()})
        if (label)
            label->SetText("");
}

void SchoolInfoItem::UpdateLines()
{
    // A discipline text of "0" counts as empty and hides the line, as a subject number of 0 means
    // no subject.
    if (disciplines_line && disciplines_label)
        disciplines_line->SetActive(!disciplines_label->Text().empty() && disciplines_label->Text() != "0");
    if (groups_line && groups_label)
        groups_line->SetActive(!groups_label->Text().empty());
}

void SchoolInfoItem::UpdateInfo()
{
    Clear();
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto info = publicData ? publicData->IndexedInfo() : nullptr;
    // Until the indexed info is ready, the labels emptied by Clear stay empty, and UpdateLines
    // then hides the group and discipline lines.
    if (info && info->IsReady()) {
        if (school_label)
            school_label->SetText(info->SchoolName());
        // The group name is set whole here, while the overload with a school collects names one by
        // one through AddDuty.
        if (groups_label)
            groups_label->SetText(info->GroupName());
        UpdateDutyLevelInfo(static_cast<int>(info->TargetLevel()));
    }
    UpdateLines();
}

void SchoolInfoItem::UpdateInfo(const std::string& school_UUID)
{
    Clear();
    const auto publicData = PlayerProfile::Instance().PublicData();
    if (!publicData)
        return;
    if (const auto schools = publicData->VellacadsData())
        if (const auto school = schools->GetSchool(school_UUID); school && school_label)
            school_label->SetText(school->Payload()->Name());
    const auto duties = publicData->Duties();
    // One school can hold several duties, and each adds to the same labels. Duties of levels 203
    // and 401 give two role texts and two duty texts, joined in the order of the list.
    if (!school_UUID.empty() && duties)
        if (const auto inSchool = duties->GetDutyBySchool(school_UUID))
            for (int i = 0; i < inSchool->Count(); ++i) {
                const qel3::DutyPayload& duty = *(*inSchool)[i]->Payload();
                AddDuty(duty);
                UpdateDutyLevelInfo(static_cast<int>(duty.Level()));
            }
    UpdateLines();
}

void SchoolInfoItem::AddDuty(const qel3::DutyPayload& current_duty)
{
    // A subject number of 0 means that the duty has no subject, so nothing is added for it. The
    // group is likewise added only when the duty names one and its data is there.
    if (current_duty.StudySubjectID() != 0 && disciplines_label)
        Append(*disciplines_label, SubjectName(current_duty.StudySubjectID()));
    if (!current_duty.NoGroup() && groups_label)
        if (const auto group = current_duty.Group())
            Append(*groups_label, group->Payload()->Name());
    UpdateLines();
}

void SchoolInfoItem::UpdateDutyLevelInfo(int current_level)
{
    if (role_label)
        Append(*role_label, LevelText(current_level));
    SetDutes(current_level);
}

void SchoolInfoItem::SetDutes(int current_level)
{
    SetActive(dutes_line, true);
    if (!dutes_label)
        return;
    if (const char* key = DutyKey(current_level)) {
        Append(*dutes_label, Localize(key));
    } else {
        // Levels without a key are described by divisibility: an even level may approve and a
        // multiple of 3 may remove. So 208 gives only "Approve", 213 only "Remove", 204 both and
        // 205 neither. Both tests run, as one level can pass both.
        if (current_level % 2 == 0)
            Append(*dutes_label, "Approve(as " + LevelName(current_level) + ")");
        if (current_level % 3 == 0)
            Append(*dutes_label, "Remove(as " + LevelName(current_level) + ")");
    }
    // The label may hold texts of earlier duties, so the line is judged by the whole label: a
    // level that adds nothing does not hide what is already listed.
    SetActive(dutes_line, !dutes_label->Text().empty());
}

// A request row

void RequestInfoItem::UpdateInfo(const qel3::JsonContainer<qel3::DutyRequestPayload>& request_container)
{
    requestUUID = request_container.UUID();
    const qel3::DutyRequestPayload& request = *request_container.Payload();
    // The row may have shown another request before. The optional texts and lines are reset first,
    // so that a request without a group or a message does not keep the previous one's.
    for (Label* label : {groups_label.get(), role_label.get(), discipline_label.get(), message_1_label.get(),
                         message_1_date_label.get()})
        if (label)
            label->SetText("");
    for (SceneObject* line : {role_line.get(), discipline_line.get(), groups_line.get(), message_1_line.get()})
        SetActive(line, false);

    const std::string language = CurrentHubLanguage();
    if (status_label)
        status_label->SetText(qel3::Translations::Instance()[request.Status()][language]);
    // The role line is shown for every request, while its text is filled only for a level above 0.
    SetActive(role_line, true);
    if (school_label)
        school_label->SetText(request.SchoolName());
    if (!request.NoGroup())
        Show(groups_line, groups_label, request.GroupName());
    const int level = static_cast<int>(request.TargetLevel());
    if (level > 0)
        Show(role_line, role_label, LevelText(level));
    // Only levels from 400 to 599 belong to a subject: 401 shows the discipline line, 600 does
    // not.
    if (level >= 400 && level < 600)
        Show(discipline_line, discipline_label, SubjectName(request.StudySubjectID()));
    const auto history = request.History();
    // Only entry 0 of the history is shown, with its date in local time and in the hub language's
    // short form. With an empty history the message line stays hidden.
    if (history.Count() > 0) {
        Show(message_1_line, message_1_label, history[0].Message());
        if (message_1_date_label)
            message_1_date_label->SetText(history[0].Date().ToLocalTime().ToShortDateString(language));
    }
}

// The page

void ChangeSchoolInfoPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    const auto publicData = PlayerProfile::Instance().PublicData();

    // Collects each school once, in the order of its first duty: duties in schools A, B, A give A,
    // B.
    school_UUID_list.clear();
    if (const auto duties = publicData ? publicData->Duties() : nullptr)
        if (const auto all = duties->AllDuties())
            for (int i = 0; i < all->Count(); ++i) {
                const std::string& school = (*all)[i]->Payload()->SchoolUUID();
                if (std::ranges::find(school_UUID_list, school) == school_UUID_list.end())
                    school_UUID_list.push_back(school);
            }

    // The school row is created at the first showing and kept, so later showings only refill it.
    if (school_item_info_list.empty() && parent_for_school_item_info)
        school_item_info_list.emplace_back(
            &Instantiate<SchoolInfoItem>(school_item_template, *parent_for_school_item_info));
    for (const auto& row : school_item_info_list)
        if (row)
            row->Object().SetActive(false);
    if (!school_item_info_list.empty() && school_item_info_list.front()) {
        SchoolInfoItem& row = *school_item_info_list.front();
        row.Object().SetActive(true);
        row.UpdateInfo();
        row.Object().setObjectName("0_0_school_item");
    }

    for (const auto& row : request_item_info_list)
        if (row)
            row->Object().SetActive(false);
    // Neither old requests nor the notice of an empty list is shown while the page loads; the
    // answer decides between them.
    SetActive(empty_requests_obj, false);
    if (scroll_view)
        scroll_view->ResetPosition();

    // Each showing takes a new number, and an answer is used only if its number is still the
    // latest. An answer to an earlier showing would otherwise fill the rows again. The number is
    // raised before the early return, so it also makes older answers void when there is no
    // paginator.
    const int generation = ++m_generation;
    const auto requests = publicData ? publicData->DutyRequests() : nullptr;
    const auto paginator = requests ? requests->Item(qel3::DutyRequestStatusType::Active) : nullptr;
    if (!paginator)
        return;
    paginator->Reinit(PAGE_SIZE);
    paginator->LoadPage(1,
                        {this,
                         [this, generation](const auto& args) {
                             if (generation == m_generation)
                                 ActiveDutyRequestsPageLoaded(args);
                         }},
                        {});
}

void ChangeSchoolInfoPanelUI::ActiveDutyRequestsPageLoaded(
    const qel3::ContainersPageLoadedArgs<qel3::JsonContainer<qel3::DutyRequestPayload>>& args)
{
    // The row index is separate from the page index because empty entries are skipped: a page of
    // A, nothing, B fills rows 0 and 1 without a gap. It also ends as the count that decides on
    // the empty notice.
    std::size_t index = 0;
    for (int i = 0; i < args.Page.Count() && index < PAGE_SIZE; ++i) {
        const auto& request = args.Page[i];
        if (!request)
            continue;
        RequestInfoItem& row = index < request_item_info_list.size() && request_item_info_list[index]
                                   ? *request_item_info_list[index]
                                   : NewRequest();
        row.Object().SetActive(true);
        row.UpdateInfo(*request);
        row.Object().setObjectName(QString::fromStdString(fmt::format("1_{}_request_item", index)));
        ++index;
    }
    SetActive(empty_requests_obj, index == 0);
}

RequestInfoItem& ChangeSchoolInfoPanelUI::NewRequest()
{
    RequestInfoItem& row = Instantiate<RequestInfoItem>(request_item_template, *parent_for_school_item_info);
    // Subscribed once, when the row is made. As rows are reused, subscribing at each fill would
    // call DoCanceledRequest several times for one press.
    row.OnCanceledRequest.Add(this, &ChangeSchoolInfoPanelUI::DoCanceledRequest);
    request_item_info_list.emplace_back(&row);
    // The reference is to the row itself, not to its list entry, so it stays valid when the list
    // grows.
    return row;
}

std::size_t ChangeSchoolInfoPanelUI::VisibleRequestsCount() const
{
    // Hidden rows stay in the list for reuse, so the list's size is not the number of requests on
    // show.
    return static_cast<std::size_t>(std::ranges::count_if(
        request_item_info_list, [](const Ref<RequestInfoItem>& row) { return row && row->Object().IsActive(); }));
}

void ChangeSchoolInfoPanelUI::DoCanceledRequest(const std::string& canceled_request_UUID, RequestInfoItem& request_item)
{
    // The answer to the question carries no arguments, so the request and its row are remembered
    // here for OnCancelRequestYesPressed. A later press replaces both.
    current_canceled_request_UUID = canceled_request_UUID;
    current_canceled_request_item = &request_item;
    const auto* slot = SharedPanels::YesNo();
    if (YesNoPanelUI* question = slot ? slot->get() : nullptr)
        question->Ask(Localize(CANCELING_MSG_LOCALISATION_KEY),
                      {this, &ChangeSchoolInfoPanelUI::OnCancelRequestYesPressed});
}

void ChangeSchoolInfoPanelUI::OnCancelRequestYesPressed()
{
    if (!current_canceled_request_UUID.empty())
        qel3::EventsSender::Instance().Send(qel3::EventsDatabase::GetGeneralResolveDutyRequest(
            SELF_CANCELED_MSG, qel3::DutyRequestStatusType::Canceled, 0, current_canceled_request_UUID));
    // The row disappears at once, without waiting for the server. It must be hidden before the
    // count below: when the last visible row goes, the count is 0 and the empty notice appears.
    if (current_canceled_request_item)
        current_canceled_request_item->Object().SetActive(false);
    SetActive(empty_requests_obj, VisibleRequestsCount() == 0);
}

} // namespace orbisk
