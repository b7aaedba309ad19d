/*
 * Describes the list of school servers in three layers: a preview holds the data of one server, a
 * row draws one preview, and the panel keeps both and joins them. Data goes from the selector into
 * the previews and on to the rows, while presses travel back as events from row to panel to owner.
 * Panel and row share the preview, so the answer that a row writes into it is seen by the panel
 * too.
 */
#pragma once

#include "connection/servers/server_info.h"
#include "platform/http/http_fwd.h"
#include "scene/objects/component.h"
#include "scene/objects/templates.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <map>

namespace orbisk {

namespace qel3 {
struct ServersListChangedArgs;
}

class Button;
class Label;
class SchoolItemBase;

/// What a row of the server list shows of one server.
class ISchoolItemPreview {
public:
    virtual ~ISchoolItemPreview() = default;

    virtual const std::string& SchoolName() const = 0;
    // Changes only the shown name. Servers are matched by the name inside GetInfo, which stays as
    // it was.
    virtual void SetSchoolName(std::string name) = 0;
    virtual bool IsSchoolOnline() const = 0;
    virtual void SetIsSchoolOnline(bool isOnline) = 0;
    virtual bool IsSchoolNeedPing() const = 0;
    virtual void SetIsSchoolNeedPing(bool isNeeded) = 0;
    virtual bool IsSchoolWasRemoved() const = 0;
    virtual void SetIsSchoolWasRemoved(bool isRemoved) = 0;
    // Returns a copy, which stays valid when the preview is overwritten later; the reference from
    // SchoolName changes along with the preview.
    virtual qel3::ServerInfo GetInfo() const = 0;
    virtual void MakeCopyFrom(const ISchoolItemPreview& target_preview) = 0;
};

class SchoolItemPreview final : public ISchoolItemPreview {
public:
    explicit SchoolItemPreview(qel3::ServerInfo school_info);

    const std::string& SchoolName() const override { return m_school_item_name; }
    void SetSchoolName(std::string name) override { m_school_item_name = std::move(name); }
    bool IsSchoolOnline() const override { return is_shop_item_online; }
    void SetIsSchoolOnline(bool isOnline) override { is_shop_item_online = isOnline; }
    bool IsSchoolNeedPing() const override { return is_school_need_ping; }
    void SetIsSchoolNeedPing(bool isNeeded) override { is_school_need_ping = isNeeded; }
    bool IsSchoolWasRemoved() const override { return is_school_was_removed; }
    void SetIsSchoolWasRemoved(bool isRemoved) override { is_school_was_removed = isRemoved; }
    qel3::ServerInfo GetInfo() const override { return m_server_info; }
    void MakeCopyFrom(const ISchoolItemPreview& target_preview) override;

private:
    bool is_school_need_ping = false;
    bool is_school_was_removed = false;
    std::string m_school_item_name;
    // Written by the row when its check is answered, and reset when the selector reports the
    // server again.
    bool is_shop_item_online = false;
    // Must stay declared after m_school_item_name. Members are initialised in the order of
    // declaration, and the constructor has to copy the name out of its argument before moving the
    // rest in here.
    qel3::ServerInfo m_server_info;
};

/// One server of the list: its name, whether it answers, and whether it is the chosen one.
class SchoolItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Negative values are red, zero is yellow and positive ones are green. SetState tests the
    // range from the first to the last value, so a new state must lie within it and get its own
    // indicator.
    enum class ServerSelectorState : int {
        Off_OutOfServerSelector = -3,
        Off_World = -2,
        Off_Tessek = -1,
        Waiting = 0,
        On_Tessek = 1,
        On_World = 2,
    };

    Event<SchoolItemBase&> OnSelectPressed;
    Event<SchoolItemBase&> OnInfoPressed;

    bool IsSelected() const { return m_is_selected; }
    void SetIsSelected(bool isSelected);
    const std::shared_ptr<ISchoolItemPreview>& SchoolItemPreviewInfo() const { return m_school_item_preview_info; }
    void SetSchoolItemPreviewInfo(std::shared_ptr<ISchoolItemPreview> preview);
    ServerSelectorState State() const { return m_state; }
    void SetState(ServerSelectorState state);

    /// Asks the server's host over plain HTTP whether it answers; a newer check replaces a running one.
    void PingWorldSchool();
    // Sends no request: a Tessek server counts as online as soon as its turn comes.
    void PingTessekSchool() { SetState(ServerSelectorState::On_Tessek); }
    // Allows the next check without stopping one that is still running; PingWorldSchool replaces
    // that one when it starts.
    void ResetPing() { m_is_ping_started = false; }

    Q_INVOKABLE void DoSelectPressed() { OnSelectPressed.Raise(*this); }
    Q_INVOKABLE void DoInfoPressed() { OnInfoPressed.Raise(*this); }

private:
    void OnPingAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response);

    AUTHORED_REF(Label, m_school_name_Label)
    AUTHORED_REF(SceneObject, m_school_selector_sprite)
    AUTHORED_REF(SceneObject, m_indicator_red_out_of_server_selector)
    AUTHORED_REF(SceneObject, m_indicator_red_world)
    AUTHORED_REF(SceneObject, m_indicator_red_tessek)
    AUTHORED_REF(SceneObject, m_indicator_yellow)
    AUTHORED_REF(SceneObject, m_indicator_green_tessek)
    AUTHORED_REF(SceneObject, m_indicator_green_world)

    bool m_is_selected = false;
    // Stays set after an answer, and so limits a row to one request until ResetPing.
    bool m_is_ping_started = false;
    std::shared_ptr<ISchoolItemPreview> m_school_item_preview_info;
    ServerSelectorState m_state = ServerSelectorState::Off_OutOfServerSelector;
    // The request whose answer still counts, or null when none is out. An answer to any other
    // request is ignored.
    HttpRequestPtr m_ping;
};

/// The list of the school servers that the selector knows, each with whether it answers. Choosing one only reports
/// it; the owner switches the server.
class SchoolSelectorPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char SERVERS_CACHE_NAME[] = "servers_4153c8e9d7954d2b9d1655d20b922ea5";
    // A World server with this instance is shown like the others but left out of the stored list.
    static constexpr char UNCACHED_INSTANCE_UUID[] = "00000000000040000000000000000000";
    static constexpr int POOL_SIZE = 20;
    // In seconds, counted down by RefreshEnableRoutine.
    static constexpr int REFRESH_PAUSE = 10;

    Event<SchoolItemBase&> OnSelectPressed;
    Event<SchoolItemBase&> OnInfoPressed;
    // Raised whenever the page closes through DoMissClickPressed, which includes closing after a
    // choice.
    Event<> OnMissClickPressed;

    // Runs its work once. Show calls it, so a host need not do so first.
    void StartInit() override;
    using HUDAnimationPanel::Hide;
    using HUDAnimationPanel::Show;
    void Show(float time) override;

    void RefreshPingForAllSchools();
    void PingAllSchools();
    const std::vector<std::shared_ptr<ISchoolItemPreview>>& Previews() const { return all_school_items_preview_list; }
    // Null when the preview has no row, either because it is not in the list or because no row
    // could be made.
    SchoolItemBase* RowOf(const std::shared_ptr<ISchoolItemPreview>& preview) const;

    Q_INVOKABLE void DoRefreshClickPressed();
    Q_INVOKABLE void DoMissClickPressed();
    void DoSelectClickPressed(SchoolItemBase& row);
    void DoInfoClickPressed(SchoolItemBase& row) { OnInfoPressed.Raise(row); }

    /// Puts the listed `Tessek` servers first, then the listed `World` ones, then the other `Tessek`, then the rest.
    static std::vector<std::shared_ptr<ISchoolItemPreview>>
    Sorted(const std::vector<std::shared_ptr<ISchoolItemPreview>>& previews,
           const std::function<bool(const qel3::ServerInfo&)>& isListed);

private:
    void DoServerListChanged(const qel3::ServersListChangedArgs& args);
    void UpdateExistSchoolPreview(const std::shared_ptr<ISchoolItemPreview>& preview);
    void InitAllSchoolItemsPreview();
    void AllUnSelect();
    SchoolItemBase& AddNewToView();
    void CreatePull(int count);
    Task RefreshEnableRoutine();

    AUTHORED_REF(SceneObject, no_servers_found_msg_obj)
    AUTHORED_REF(QQuickItem, pull_parent_obj)
    AUTHORED_REF(QQuickItem, parent_obj)
    AUTHORED_TEMPLATE(school_item_template)
    AUTHORED_REF(Button, m_refresh_button)

    std::vector<Ref<SchoolItemBase>> obj_list;
    // Hidden rows that wait for a server. AddNewToView takes them from the front, and
    // InitAllSchoolItemsPreview adds one when the pool has run out.
    std::vector<Ref<SchoolItemBase>> pull_obj_list;
    // Grows only: a removed server keeps its entry, marked as removed.
    std::vector<std::shared_ptr<ISchoolItemPreview>> all_school_items_preview_list;
    // Keyed by the address of a preview. The keys stay valid because the list above owns the
    // previews and does not drop them.
    std::map<const ISchoolItemPreview*, Ref<SchoolItemBase>> all_school_items;
    // Seconds left until the list may be refreshed again; above zero, presses are ignored.
    int waiting_refresh_time = 0;
    bool is_inited = false;
};

} // namespace orbisk
