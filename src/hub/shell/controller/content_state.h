#pragma once

#include "hub/shell/content_type.h"

#include <memory>

namespace orbisk {

namespace qel3 {
class StudySubjectPayload;
} // namespace qel3

/// What the report card has chosen: its subject, and the content shown beside it.
struct ContentState {
    /// The `ContentType` that was last shown beside the report card.
    int m_current_content_type_id = 0;
    std::shared_ptr<qel3::StudySubjectPayload> current_subject_selected;
};

} // namespace orbisk
