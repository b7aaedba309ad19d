#pragma once

#include "core/base/singleton.h"
#include "core/containers/json_container.h"
#include "data/catalogue/tutoring/lesson_preview.h"

#include <map>

namespace orbisk::qel3 {

/// One preview for each lesson, so that its picture loads once. Emptied when another host is selected.
/// Main thread only.
class LessonsPreviewDatabase : public Singleton<LessonsPreviewDatabase> {
public:
    std::shared_ptr<LessonPreview> GetPreview(const JsonContainer<LessonPayload>& container);

private:
    void OnConstruct() override;
    void DoOnServerSelected();

    std::string m_prevHost;
    std::map<std::string, std::shared_ptr<LessonPreview>> m_previews;
};

} // namespace orbisk::qel3
