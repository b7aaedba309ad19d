#pragma once

#include "hub/shell/content_type.h"

#include <memory>

namespace orbisk {

namespace qel3 {
class IStudySubjects;
class StudySubjectPayload;
} // namespace qel3

/// What the content pages show: the catalogue's kind, the subjects, and the report card's choice.
struct ContentState {
    /// The island entry shows the island game's detail, rather than leaving the hub for it.
    bool is_island_panel_need = true;

    /// What the catalogue page lists: `Games` or `Books`.
    ContentType current_game_type = ContentType::Games;
    /// The `ContentType` that was last shown beside the report card.
    int m_current_content_type_id = 0;

    std::shared_ptr<qel3::IStudySubjects> all_subjects;
    std::shared_ptr<qel3::StudySubjectPayload> current_subject_selected;
};

} // namespace orbisk
