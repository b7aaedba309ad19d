/*
 * Keeps previews in a map, beside a list of the same keys ordered by last use, so that moving a
 * key to the front or dropping the oldest needs no scan. Both must hold the same keys, since each
 * map entry stores its iterator into the list.
 */
#include "data/catalogue/tutoring/lessons_preview_database.h"

#include "connection/servers/server_selector.h"

namespace orbisk::qel3 {

void LessonsPreviewDatabase::OnConstruct()
{
    ServerSelector& selector = ServerSelector::Instance();
    selector.OnSelected.Add(this, &LessonsPreviewDatabase::DoOnServerSelected);
    // A server selected before this object was made is noted here, so that selecting the same host
    // again does not empty the previews.
    if (selector.IsSelected())
        m_prevHost = selector.Current().Host;
}

std::shared_ptr<LessonPreview> LessonsPreviewDatabase::GetPreview(const JsonContainer<LessonPayload>& container)
{
    std::string key = container.UUID() + container.Created().ToIsoString();
    if (const auto found = m_previews.find(key); found != m_previews.end()) {
        // Splicing moves the node itself, so the stored iterator stays valid.
        m_recent.splice(m_recent.begin(), m_recent, found->second.place);
        return found->second.preview;
    }
    if (m_previews.size() >= CAPACITY) {
        // The map entry goes first, because its key is read from the list's last node.
        m_previews.erase(m_recent.back());
        m_recent.pop_back();
    }
    m_recent.push_front(key);
    auto preview = Make<LessonPreview>(*container.Payload());
    m_previews.emplace(std::move(key), Kept{preview, m_recent.begin()});
    return preview;
}

void LessonsPreviewDatabase::DoOnServerSelected()
{
    const std::string host = ServerSelector::Instance().Current().Host;
    if (std::exchange(m_prevHost, host) != host) {
        m_previews.clear();
        m_recent.clear();
    }
}

} // namespace orbisk::qel3
