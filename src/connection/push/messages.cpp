#include "connection/push/messages.h"

#include "core/log/debugger.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

std::string BaseMessage::GetPrefix() const
{
    return Message().substr(0, m_message.find(':'));
}

std::string BaseMessage::GetPayload() const
{
    const std::size_t prefixLength = GetPrefix().size();
    return prefixLength == 0 ? m_message : m_message.substr(std::min(prefixLength + 1, m_message.size()));
}

void BaseMessage::OnDispose()
{
    m_message.clear();
    Debugger::AutoLog(fmt::format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, TypeName(typeid(*this)),
                                  std::hash<const void*>{}(this)));
}

} // namespace orbisk::qel3
