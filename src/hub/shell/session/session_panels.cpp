/*
 * Keeps the message text even while there is no label, and passes it on when there is one.
 */
#include "hub/shell/session/session_panels.h"

#include "scene/widgets/label.h"

namespace orbisk {

void SchoolMessagePanelUI::SetMessageText(std::string text)
{
    m_message_text = std::move(text);
    if (m_message_label)
        m_message_label->SetText(m_message_text);
}

} // namespace orbisk
