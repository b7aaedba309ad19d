/*
 * Keeps the hub's list of school servers in step with ServerSelector. Change events and one
 * starting snapshot are merged into a list of previews, which is sorted; each preview is then tied
 * to a row from a pool, and the rows are checked for an answer. Previews are changed in place,
 * because their address is the key that finds their row. Two marks govern a check: the preview's
 * need for one, and the row's note that one was started. RefreshPingForAllSchools sets both back
 * before a new round.
 */
#include "hub/accounts/servers/school_selector_panel_ui.h"

#include "connection/servers/server_selector.h"
#include "connection/servers/servers_list.h"
#include "core/cache/cache_helper.h"
#include "hub/shell/routine_manager.h"
#include "platform/http/http_request.h"
#include "scene/widgets/button.h"
#include "scene/widgets/label.h"
#include "ui/extensions/scene_object_extensions.h"

namespace orbisk {
namespace {

using qel3::ServerInfo;
using qel3::ServerType;
using RowState = SchoolItemBase::ServerSelectorState;

// Five seconds, applied to the connecting and to the request alike, so that a silent host does not
// keep its row in Waiting.
constexpr std::chrono::milliseconds PING_TIMEOUT{5000};

/// The same installation: one name, or two `World` servers of one instance.
bool IsSameServer(const ServerInfo& a, const ServerInfo& b)
{
    // Instances are compared only between two World servers, so one that comes back renamed is
    // still found. Any other pair must share its name: Tessek "A" and Tessek "B" differ even if
    // their instances are equal.
    return (a.Type == ServerType::World && b.Type == ServerType::World && a.InstanceUUID() == b.InstanceUUID()) ||
           a.Name == b.Name;
}

// A fresh preview is offline and asks for a check unless the server was removed. Copied over a
// known preview, it therefore also wipes the old online mark.
std::shared_ptr<ISchoolItemPreview> MakePreview(const ServerInfo& server, bool isRemoved)
{
    auto preview = std::make_shared<SchoolItemPreview>(server);
    preview->SetIsSchoolWasRemoved(isRemoved);
    preview->SetIsSchoolNeedPing(!isRemoved);
    return preview;
}

} // namespace

// The preview

SchoolItemPreview::SchoolItemPreview(ServerInfo school_info)
    : m_school_item_name(school_info.Name), m_server_info(std::move(school_info))
{}

// Takes over the state but leaves the object in place, so the panel's map, keyed by address, still
// finds the row. A field added to the preview must be copied here too, or a known server would
// keep its old value after an update.
void SchoolItemPreview::MakeCopyFrom(const ISchoolItemPreview& target_preview)
{
    is_school_need_ping = target_preview.IsSchoolNeedPing();
    is_school_was_removed = target_preview.IsSchoolWasRemoved();
    m_school_item_name = target_preview.SchoolName();
    is_shop_item_online = target_preview.IsSchoolOnline();
    m_server_info = target_preview.GetInfo();
}

// A row

void SchoolItemBase::SetIsSelected(bool isSelected)
{
    m_is_selected = isSelected;
    SetActive(m_school_selector_sprite, isSelected);
}

// The label is written only here, so a name changed later in the preview shows once the preview is
// set again. A null preview leaves the old text standing.
void SchoolItemBase::SetSchoolItemPreviewInfo(std::shared_ptr<ISchoolItemPreview> preview)
{
    m_school_item_preview_info = std::move(preview);
    if (m_school_name_Label && m_school_item_preview_info)
        m_school_name_Label->SetText(m_school_item_preview_info->SchoolName());
}

void SchoolItemBase::SetState(ServerSelectorState state)
{
    m_state = state;
    // Each indicator stands for one state, so a known state lights one of them and puts out the
    // other five.
    const std::pair<SceneObject*, RowState> indicators[] = {
        {m_indicator_red_out_of_server_selector, RowState::Off_OutOfServerSelector},
        {m_indicator_red_world, RowState::Off_World},
        {m_indicator_red_tessek, RowState::Off_Tessek},
        {m_indicator_yellow, RowState::Waiting},
        {m_indicator_green_tessek, RowState::On_Tessek},
        {m_indicator_green_world, RowState::On_World},
    };
    // The enum can carry a number outside -3 to 2 through a cast. Such a state is drawn as
    // Waiting: for 7 only the yellow indicator is on, while m_state still holds 7.
    const bool isKnown = state >= RowState::Off_OutOfServerSelector && state <= RowState::On_World;
    for (const auto& [indicator, shownFor] : indicators)
        SetActive(indicator, isKnown ? shownFor == state : shownFor == RowState::Waiting);
    if (m_school_name_Label)
        m_school_name_Label->setOpacity(state == RowState::Off_OutOfServerSelector ? 0.55 : 1.0);
}

void SchoolItemBase::PingWorldSchool()
{
    // The started mark stays set after the answer has come, so a row sends one request a round
    // until ResetPing clears it.
    if (!m_school_item_preview_info || m_school_item_preview_info->IsSchoolWasRemoved() || m_is_ping_started)
        return;
    m_is_ping_started = true;
    // The newest check decides: an older one that is still out is abandoned.
    if (const HttpRequestPtr older = std::exchange(m_ping, nullptr))
        older->Dispose();
    SetState(RowState::Waiting);
    m_ping = Make<HttpRequest>(Uri("http://" + m_school_item_preview_info->GetInfo().Host + "/"), HttpMethod::Get,
                               HttpCallback{this, &SchoolItemBase::OnPingAnswered});
    m_ping->SetConnectTimeout(PING_TIMEOUT);
    m_ping->SetTimeout(PING_TIMEOUT);
    m_ping->SetCookiesEnabled(false);
    // Sent last: the limits are set by now, and m_ping already holds the request, without which
    // OnPingAnswered would drop the answer.
    m_ping->Send();
}

void SchoolItemBase::OnPingAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    // Only the current request may change the row. PingWorldSchool empties m_ping before it
    // disposes of an older request, so even an answer delivered during that call is dropped here.
    if (request != m_ping)
        return;
    m_ping = nullptr;
    // A missing response and a response with a failure status both count as no answer.
    const bool answered = response && response->IsSuccess();
    if (m_school_item_preview_info)
        m_school_item_preview_info->SetIsSchoolOnline(answered);
    SetState(answered ? RowState::On_World : RowState::Off_World);
}

// The panel

void SchoolSelectorPanelUI::StartInit()
{
    // Show calls this every time; a second run would subscribe again and build another pool.
    if (is_inited)
        return;
    is_inited = true;
    // Subscribed before the snapshot is read, so that no change falls between the two. A server
    // reported both ways is still one preview, since IsSameServer matches it.
    qel3::ServerSelector::Instance().OnListChanged.Add(this, &SchoolSelectorPanelUI::DoServerListChanged);
    CreatePull(POOL_SIZE);
    // The selector may have listed its servers before this page was there.
    qel3::ServersListChangedArgs present;
    present.Added = qel3::ServerSelector::Instance().Servers();
    DoServerListChanged(present);
}

// Adds hidden rows to the pool. Without a template or a pool parent it adds none, which callers
// notice by the pool still being empty.
void SchoolSelectorPanelUI::CreatePull(int count)
{
    if (!school_item_template || !pull_parent_obj)
        return;
    for (int i = 0; i < count; ++i) {
        SchoolItemBase& row = Instantiate<SchoolItemBase>(school_item_template, *pull_parent_obj);
        row.OnSelectPressed.Add(this, &SchoolSelectorPanelUI::DoSelectClickPressed);
        row.OnInfoPressed.Add(this, &SchoolSelectorPanelUI::DoInfoClickPressed);
        row.ResetPing();
        row.Object().SetActive(false);
        pull_obj_list.emplace_back(&row);
    }
}

void SchoolSelectorPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    // On the first showing this fills the list, so it has to come before the two steps that walk
    // over the rows.
    StartInit();
    RefreshPingForAllSchools();
    PingAllSchools();
}

void SchoolSelectorPanelUI::DoServerListChanged(const qel3::ServersListChangedArgs& args)
{
    // Removals go first. A server in both lists is marked as removed and then overwritten by its
    // added version; the other way round it would end up removed.
    for (const ServerInfo& removed : args.Removed)
        UpdateExistSchoolPreview(MakePreview(removed, true));
    for (const ServerInfo& added : args.Added) {
        const auto preview = MakePreview(added, false);
        const auto existing = std::ranges::find_if(
            all_school_items_preview_list, [&](const auto& known) { return IsSameServer(known->GetInfo(), added); });
        if (existing != all_school_items_preview_list.end())
            (*existing)->MakeCopyFrom(*preview);
        else
            all_school_items_preview_list.push_back(preview);
    }
    InitAllSchoolItemsPreview();
}

// A removed server stays in the list with its mark, so that its row can show it as gone. One that
// was never listed is ignored, not added.
void SchoolSelectorPanelUI::UpdateExistSchoolPreview(const std::shared_ptr<ISchoolItemPreview>& preview)
{
    const ServerInfo server = preview->GetInfo();
    const auto existing = std::ranges::find_if(
        all_school_items_preview_list, [&](const auto& known) { return IsSameServer(known->GetInfo(), server); });
    if (existing != all_school_items_preview_list.end())
        (*existing)->MakeCopyFrom(*preview);
}

// Runs four passes, each keeping the given order. Example: World A listed, Tessek B unlisted,
// Tessek C listed and World D unlisted come out as C, A, B, D. The last pass accepts everything,
// so no preview is lost.
std::vector<std::shared_ptr<ISchoolItemPreview>>
SchoolSelectorPanelUI::Sorted(const std::vector<std::shared_ptr<ISchoolItemPreview>>& previews,
                              const std::function<bool(const ServerInfo&)>& isListed)
{
    std::vector<std::shared_ptr<ISchoolItemPreview>> sorted;
    // Looking through the result first lets the conditions of the passes overlap: a preview
    // already taken is not taken twice.
    const auto takeWhere = [&](const std::function<bool(const ServerInfo&)>& wanted) {
        for (const auto& preview : previews)
            if (std::ranges::find(sorted, preview) == sorted.end() && wanted(preview->GetInfo()))
                sorted.push_back(preview);
    };
    takeWhere([&](const ServerInfo& s) { return s.Type == ServerType::Tessek && isListed(s); });
    takeWhere([&](const ServerInfo& s) { return s.Type == ServerType::World && isListed(s); });
    takeWhere([](const ServerInfo& s) { return s.Type == ServerType::Tessek; });
    takeWhere([](const ServerInfo&) { return true; });
    return sorted;
}

void SchoolSelectorPanelUI::InitAllSchoolItemsPreview()
{
    auto& selector = qel3::ServerSelector::Instance();
    all_school_items_preview_list = Sorted(
        all_school_items_preview_list, [&](const ServerInfo& server) { return selector.CheckIsServerExists(server); });
    std::vector<ServerInfo> cached;
    const std::string current = selector.IsSelected() ? selector.Current().Name : "";
    for (std::size_t i = 0; i < all_school_items_preview_list.size(); ++i) {
        const auto& preview = all_school_items_preview_list[i];
        // A new preview gets an empty entry here. The reference points into the map, so assigning
        // the row below records the pairing.
        Ref<SchoolItemBase>& row = all_school_items[preview.get()];
        if (!row) {
            // A longer list than the pool gets more rows.
            if (pull_obj_list.empty())
                CreatePull(1);
            // Still empty means that CreatePull could make nothing. The preview then stays listed
            // without a row, and RowOf gives null for it.
            if (pull_obj_list.empty())
                continue;
            row = &AddNewToView();
        }
        row->SetSchoolItemPreviewInfo(preview);
        // Counting starts at 100: the first row is school_item_100, the 21st school_item_120. The
        // name follows the position and changes when sorting moves the row.
        row->Object().setObjectName(QString::fromStdString("school_item_" + std::to_string(i + 100)));
        const ServerInfo server = preview->GetInfo();
        if (server.Type == ServerType::World && server.InstanceUUID() != UNCACHED_INSTANCE_UUID)
            cached.push_back(server);
        // With nothing selected the current name is empty; the first test keeps that from matching
        // a server without a name.
        row->SetIsSelected(!current.empty() && current == server.Name);
    }
    // Rows follow the order of the list.
    QQuickItem* previous = nullptr;
    for (const auto& preview : all_school_items_preview_list)
        if (const Ref<SchoolItemBase>& row = all_school_items[preview.get()]) {
            // Qt stacks an item only among its siblings; rows in view all have parent_obj as their
            // parent.
            if (previous)
                row->Object().stackAfter(previous);
            previous = &row->Object();
        }
    qel3::ServerSelector::ExperementStoreCache(qel3::CacheHelper::GetCachingToolsSet(SERVERS_CACHE_NAME), cached);
    // A hidden page sends no checks; Show starts them.
    if (IsVisible())
        PingAllSchools();
}

// The pool must not be empty, as front() is undefined then. A row taken into view does not go back
// to the pool.
SchoolItemBase& SchoolSelectorPanelUI::AddNewToView()
{
    Ref<SchoolItemBase> row = pull_obj_list.front();
    pull_obj_list.erase(pull_obj_list.begin());
    obj_list.push_back(row);
    row->Object().setParentItem(parent_obj);
    row->Object().SetActive(true);
    return *row;
}

SchoolItemBase* SchoolSelectorPanelUI::RowOf(const std::shared_ptr<ISchoolItemPreview>& preview) const
{
    // Uses find instead of the index operator, so that a mere lookup adds no empty entry.
    const auto found = all_school_items.find(preview.get());
    return found == all_school_items.end() ? nullptr : found->second.get();
}

void SchoolSelectorPanelUI::RefreshPingForAllSchools()
{
    if (obj_list.empty()) {
        SetActive(no_servers_found_msg_obj, true);
        return;
    }
    SetActive(no_servers_found_msg_obj, false);
    for (const Ref<SchoolItemBase>& row : obj_list)
        if (row)
            row->ResetPing();
    // Removed servers get the mark too, but PingAllSchools tests for removal first and does not
    // ask them.
    for (const auto& preview : all_school_items_preview_list)
        preview->SetIsSchoolNeedPing(true);
}

void SchoolSelectorPanelUI::PingAllSchools()
{
    SetActive(no_servers_found_msg_obj, all_school_items_preview_list.empty());
    for (const auto& preview : all_school_items_preview_list) {
        SchoolItemBase* row = RowOf(preview);
        if (!row)
            continue;
        if (preview->IsSchoolWasRemoved()) {
            row->SetState(SchoolItemBase::ServerSelectorState::Off_OutOfServerSelector);
            continue;
        }
        // The mark is cleared once a row has been handled, so a later list change asks only new or
        // updated servers and not the whole list again.
        if (!preview->IsSchoolNeedPing())
            continue;
        const ServerType type = preview->GetInfo().Type;
        if (type == ServerType::World) {
            row->PingWorldSchool();
            preview->SetIsSchoolNeedPing(false);
        } else if (type == ServerType::Tessek) {
            row->PingTessekSchool();
            preview->SetIsSchoolNeedPing(false);
        }
    }
}

void SchoolSelectorPanelUI::DoRefreshClickPressed()
{
    if (waiting_refresh_time > 0 || !qel3::ServerSelector::Instance().IsSearchingDone())
        return;
    waiting_refresh_time = REFRESH_PAUSE;
    if (m_refresh_button)
        m_refresh_button->SetInteractive(false);
    if (RoutineManager::Instance())
        RoutineManager::Instance()->StartTask(RefreshEnableRoutine());
    RefreshPingForAllSchools();
}

// Counts REFRESH_PAUSE down by one a second, so the button returns after about ten seconds.
// Members are used after each wait, so the panel must still exist when the routine resumes.
Task SchoolSelectorPanelUI::RefreshEnableRoutine()
{
    co_await NextFrame();
    while (waiting_refresh_time > 0) {
        co_await Wait(Seconds(1.0F));
        --waiting_refresh_time;
    }
    if (m_refresh_button)
        m_refresh_button->SetInteractive(true);
}

void SchoolSelectorPanelUI::AllUnSelect()
{
    for (const Ref<SchoolItemBase>& row : obj_list)
        if (row)
            row->SetIsSelected(false);
}

void SchoolSelectorPanelUI::DoSelectClickPressed(SchoolItemBase& row)
{
    const auto& preview = row.SchoolItemPreviewInfo();
    // The list may lag behind the selector, so it is asked again at the press. A vanished server
    // is marked on its row, no event is raised and the page stays open.
    if (!preview || !qel3::ServerSelector::Instance().CheckIsServerExists(preview->GetInfo())) {
        row.SetState(SchoolItemBase::ServerSelectorState::Off_OutOfServerSelector);
        return;
    }
    AllUnSelect();
    row.SetIsSelected(true);
    // Listeners learn of the choice before the page closes. Closing then raises OnMissClickPressed
    // as well, so that event alone does not mean that nothing was chosen.
    OnSelectPressed.Raise(row);
    DoMissClickPressed();
}

void SchoolSelectorPanelUI::DoMissClickPressed()
{
    Hide(1.0F);
    OnMissClickPressed.Raise();
}

} // namespace orbisk
