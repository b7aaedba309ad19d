#pragma once

#include "core/values/statuses.h"
#include "platform/http/http_fwd.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <QColor>

namespace orbisk {

class Grid;
class Label;
class ScrollView;
class Sprite;
class ZentorContentItemBase;

namespace qel3 {
template <class Payload>
class JsonContainer;
template <class T>
class PaginableDownloader;
class TicketPayload;
} // namespace qel3

using TicketContainer = qel3::JsonContainer<qel3::TicketPayload>;
using TicketPtr = std::shared_ptr<TicketContainer>;

/// How a row and the detail page show a ticket's status: the text key and its colour. Nothing for a status that
/// has no text, whose label then stays empty.
struct TicketStatusLook {
    const char* key;
    QColor color;
};
std::optional<TicketStatusLook> LookOfTicketStatus(int status);

/// One ticket in the list: from whom (or to whom), the message, the status, the reward, and a marker for a lesson
/// ticket. Main thread only.
class ZentorTicketItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, ticketMessageLabel)
    AUTHORED_REF(Label, ticketAuthorLabel)
    AUTHORED_REF(Label, ticketTargetUserLabel)
    AUTHORED_REF(SceneObject, ticketFromAuthorObj)
    AUTHORED_REF(SceneObject, ticketTargetUserObj)
    AUTHORED_REF(Label, ticketStatusLabel)
    AUTHORED_REF(Sprite, ticketRewardDisciplineSprite)
    AUTHORED_REF(Label, ticketRewardExpCountLabel)
    AUTHORED_REF(Sprite, contentTypeSprite)
    AUTHORED_REF(SceneObject, contentTypeLessonObject)

    Event<ZentorTicketItemBase&> OnSelectTicket;
    Event<ZentorTicketItemBase&> OnSelectTicketLesson;

    const TicketPtr& Container() const { return ticket_container; }
    void UpdateInfo(const TicketPtr& ticket);

    Q_INVOKABLE void DoSelectTicket() { OnSelectTicket.Raise(*this); }
    Q_INVOKABLE void DoSelectTicketLesson() { OnSelectTicketLesson.Raise(*this); }

private:
    TicketPtr ticket_container;
};

/// The signed-in user's tickets for the server's target school, by the report card's subject, status and direction,
/// ten to a page; the next page comes when the bar nears the end. Rows are made as they are needed and kept for later
/// lists. The timed steps run on the hub's task host. Main thread only.
class ZentorTicketsPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float WAIT_BEFORE_UPDATE_TIME = 0.1F;

    AUTHORED_REF(Grid, base_table)
    AUTHORED_REF(ScrollView, scroll_view)
    AUTHORED_REF(SceneObject, empty_list_obj)
    AUTHORED_REF(SceneObject, loading_indicator_object)
    AUTHORED_REF(QQuickItem, content_type_main_widget)
    AUTHORED_REF(Label, content_type_main_label)
    AUTHORED_REF(QQuickItem, ticket_status_main_widget)
    AUTHORED_REF(Label, ticket_status_main_label)
    AUTHORED_REF(QQuickItem, ticket_assign_main_widget)
    AUTHORED_REF(Label, ticket_assign_main_label)
    AUTHORED_TEMPLATE(ticketItem)

    Event<const TicketPtr&> OnZentorTicketPressed;
    /// For listeners: the page offers the lesson itself.
    Event<const TicketPtr&> OnZentorTicketLessonPressed;

    using HUDAnimationPanel::Show;
    void Show(float time) override;
    /// Starts the list again from its first page.
    void UpdateTickets();
    void DoScrollViewValueChange();
    /// The next page, unless one is on its way or this was the last.
    void RequestNextPage();
    /// The view's end is where the next page is asked for: past 98 % of the bar, or in view with nothing to scroll.
    bool IsEndInView();

    Q_INVOKABLE void DoContentTypeOmniSelectorShow();
    Q_INVOKABLE void DoTicketStatusOmniSelectorShow();
    Q_INVOKABLE void DoTicketAssignOmniSelectorShow();

    int PageNumber() const { return current_tickets_page_number; }
    int PagesCount() const;
    const std::vector<Ref<ZentorTicketItemBase>>& Rows() const { return ticket_item_info_list; }

protected:
    void Start() override;
    /// The rows' timed steps run on the hub's host, which outlives a page that the hub lets go: they end with it.
    void OnDestroy() override;

private:
    void RefreshLabels();
    void ShowAllTickets();
    void TicketsPageLoaded(int page);
    void TicketsPageFailed(int page);
    Task ShowTicketsByPageNumber(int page);
    Task ShowNextTicket(TicketPtr ticket);
    void RepositionLater();
    /// Only the rows in view are drawn.
    void DrawRowsInView();
    void DoZentorTicketPressed(ZentorTicketItemBase& row);
    void DoZentorTicketLessonPressed(ZentorTicketItemBase& row);
    void DoOnLoadedContainerByUUID(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::shared_ptr<qel3::PaginableDownloader<TicketContainer>> all_tickets_paginator;
    std::vector<Ref<ZentorTicketItemBase>> ticket_item_info_list;
    int current_tickets_page_number = 1;
    int pages_count = 0;
    int current_ticket_index = -1;
    int last_subject_id = 0;
    bool is_first_ticket_after_show = true;
    bool is_new_page_loading = false;
    /// Counts the searches, so that the answer to a replaced one is ignored.
    unsigned m_search = 0;
    /// The lesson of the ticket whose lesson button was pressed last, until its answer comes.
    std::string m_offered_lesson_uuid;
    TaskHandle tickets_page_loaded_routine;
};

/// One ticket in full, with the lesson that a lesson ticket names. Main thread only.
class DetailZentorTicketPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, ticketMessageLabel)
    AUTHORED_REF(Label, ticketAuthorLabel)
    AUTHORED_REF(Label, ticketTargetUserLabel)
    AUTHORED_REF(Label, ticketStatusLabel)
    AUTHORED_REF(Label, ticketRewardDisciplineLabel)
    AUTHORED_REF(Sprite, ticketRewardDisciplineSprite)
    AUTHORED_REF(Label, ticketRewardExpCountLabel)
    AUTHORED_REF(ZentorContentItemBase, _contentObj)

    void TicketInfoUIUpdate(const TicketPtr& ticket);
    const TicketPtr& Container() const { return ticket_container; }

protected:
    void Start() override;

private:
    void DoOnLoadedContainerByUUID(const HttpRequestPtr& request, const HttpResponsePtr& response);

    TicketPtr ticket_container;
};

} // namespace orbisk
