#pragma once

#include "core/base/singleton.h"
#include "core/containers/json_container.h"
#include "data/catalogue/tutoring/lesson_preview.h"

#include <list>
#include <map>

namespace orbisk::qel3 {

/// The previews of the lessons shown last, so that a lesson scrolled past and back keeps its one preview and its
/// picture loads once. Only the `CAPACITY` asked for last are kept: a lesson asked for again after that gets a new
/// preview, whose picture comes from the downloader's own cache if it still has it. Emptied when another host is
/// selected. Main thread only.
class LessonsPreviewDatabase : public Singleton<LessonsPreviewDatabase> {
public:
    /// A few screens of lesson rows.
    static constexpr std::size_t CAPACITY = 60;

    std::shared_ptr<LessonPreview> GetPreview(const JsonContainer<LessonPayload>& container);
    std::size_t Count() const { return m_previews.size(); }

private:
    void OnConstruct() override;
    void DoOnServerSelected();

    struct Kept {
        std::shared_ptr<LessonPreview> preview;
        std::list<std::string>::iterator place;
    };

    std::string m_prevHost;
    std::map<std::string, Kept> m_previews;
    /// The keys, the one asked for last first.
    std::list<std::string> m_recent;
};

} // namespace orbisk::qel3
