#pragma once

#include "hub/shell/content_type.h"
#include "platform/runtime/task.h"

namespace orbisk {

namespace qel3 {
class IStudySubjects;
class StudySubjectPayload;
} // namespace qel3

/// Where the pupil is among the hub's pages.
struct NavigationState {
    /// From the first filling of the catalogue until the hub is closed.
    bool is_vistal_open = false;
    bool is_vistal_open_from_login = false;
    /// In portrait: a content panel covers the report card, and back uncovers it.
    bool is_show_games_after_report_card = false;
    /// Back leads from the game's detail to the task's.
    bool is_show_game_info_after_task_details = false;
    /// The island entry shows the island game's detail, rather than leaving the hub for it.
    bool is_island_panel_need = true;

    /// What the catalogue page lists: `Games` or `Books`.
    ContentType current_game_type = ContentType::Games;
    /// The `ContentType` that was last shown beside the report card.
    int m_current_content_type_id = 0;

    std::shared_ptr<qel3::IStudySubjects> all_subjects;
    std::shared_ptr<qel3::StudySubjectPayload> current_subject_selected;

    /// The task that is opening a page. The next page stops it.
    TaskHandle processing_routine;
    TaskHandle update_table_view_orientation_routine;
};

} // namespace orbisk
