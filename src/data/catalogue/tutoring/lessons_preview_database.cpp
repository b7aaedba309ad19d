#include "data/catalogue/tutoring/lessons_preview_database.h"

#include "connection/servers/server_selector.h"

namespace orbisk::qel3 {

void LessonsPreviewDatabase::OnConstruct()
{
    ServerSelector& selector = ServerSelector::Instance();
    selector.OnSelected.Add(this, &LessonsPreviewDatabase::DoOnServerSelected);
    if (selector.IsSelected())
        m_prevHost = selector.Current().Host;
}

std::shared_ptr<LessonPreview> LessonsPreviewDatabase::GetPreview(const JsonContainer<LessonPayload>& container)
{
    const std::string key = container.UUID() + container.Created().ToIsoString();
    if (!m_previews.contains(key))
        m_previews.emplace(key, Make<LessonPreview>(*container.Payload()));
    return m_previews.at(key);
}

void LessonsPreviewDatabase::DoOnServerSelected()
{
    const std::string host = ServerSelector::Instance().Current().Host;
    if (std::exchange(m_prevHost, host) != host)
        m_previews.clear();
}

} // namespace orbisk::qel3
