#pragma once

#include "scene/objects/component.h"
#include "scene/objects/templates.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
class DutyPayload;
class DutyRequestPayload;
template <class Payload>
class JsonContainer;
template <class T>
struct ContainersPageLoadedArgs;
} // namespace qel3

class Label;
class ScrollView;
class YesNoPanelUI;

/// One row of the school page: a school, with the pupil's group, role and what that role may do.
class SchoolInfoItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char DIVINER_SIMBOL[] = ", ";

    /// The pupil's present school, from the indexed info.
    void UpdateInfo();
    /// A school of the pupil's duties.
    void UpdateInfo(const std::string& school_UUID);
    void UpdateDutyLevelInfo(int current_level);
    void AddDuty(const qel3::DutyPayload& current_duty);
    void SetDutes(int current_level);

    /// The key of what a level may do, or null.
    static const char* DutyKey(int level);

private:
    void Clear();
    void UpdateLines();

    AUTHORED_REF(Label, school_label)
    AUTHORED_REF(SceneObject, role_line)
    AUTHORED_REF(Label, role_label)
    AUTHORED_REF(SceneObject, disciplines_line)
    AUTHORED_REF(Label, disciplines_label)
    AUTHORED_REF(SceneObject, groups_line)
    AUTHORED_REF(Label, groups_label)
    AUTHORED_REF(SceneObject, dutes_line)
    AUTHORED_REF(Label, dutes_label)
};

/// One open membership request, with a control that withdraws it.
class RequestInfoItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The request's uuid, and this row.
    Event<const std::string&, RequestInfoItem&> OnCanceledRequest;

    void UpdateInfo(const qel3::JsonContainer<qel3::DutyRequestPayload>& request_container);

    Q_INVOKABLE void DoCanceledRequest() { OnCanceledRequest.Raise(requestUUID, *this); }

private:
    AUTHORED_REF(Label, school_label)
    AUTHORED_REF(Label, status_label)
    AUTHORED_REF(SceneObject, role_line)
    AUTHORED_REF(Label, role_label)
    AUTHORED_REF(SceneObject, discipline_line)
    AUTHORED_REF(Label, discipline_label)
    AUTHORED_REF(SceneObject, groups_line)
    AUTHORED_REF(Label, groups_label)
    AUTHORED_REF(SceneObject, message_1_line)
    AUTHORED_REF(Label, message_1_label)
    AUTHORED_REF(Label, message_1_date_label)

    std::string requestUUID;
};

/// The profile's school page: the pupil's school, and the requests that still wait, each of which can be withdrawn.
/// Rows are made as needed and kept.
class ChangeSchoolInfoPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char SELF_CANCELED_MSG[] = "self canceled";
    static constexpr char CANCELING_MSG_LOCALISATION_KEY[] = "attantion_request_canceling_msg";
    static constexpr int PAGE_SIZE = 10;

    using HUDAnimationPanel::Hide;
    using HUDAnimationPanel::Show;
    void Show(float time) override;

    const std::vector<std::string>& GetAllSchools() const { return school_UUID_list; }
    std::size_t VisibleRequestsCount() const;

    void DoCanceledRequest(const std::string& canceled_request_UUID, RequestInfoItem& request_item);

private:
    void ActiveDutyRequestsPageLoaded(
        const qel3::ContainersPageLoadedArgs<qel3::JsonContainer<qel3::DutyRequestPayload>>& args);
    RequestInfoItem& NewRequest();
    void OnCancelRequestYesPressed();

    AUTHORED_REF(ScrollView, scroll_view)
    /// Where the rows go, in the order in which they are made: the school first.
    AUTHORED_REF(QQuickItem, parent_for_school_item_info)
    AUTHORED_TEMPLATE(school_item_template)
    AUTHORED_TEMPLATE(request_item_template)
    AUTHORED_REF(SceneObject, empty_requests_obj)

    std::vector<std::string> school_UUID_list;
    std::vector<Ref<SchoolInfoItem>> school_item_info_list;
    std::vector<Ref<RequestInfoItem>> request_item_info_list;
    std::string current_canceled_request_UUID;
    Ref<RequestInfoItem> current_canceled_request_item;
    /// Which load is current: an answer for an earlier showing is dropped.
    int m_generation = 0;
};

} // namespace orbisk
