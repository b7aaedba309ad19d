/*
 * Fills the payload of a comment, either as a placeholder or from JSON.
 */
#include "profile/comments/comment_payload.h"

namespace orbisk::qel3 {

// Only the container and the index are set; the other fields keep their defaults.
std::shared_ptr<CommentPayload> CommentPayload::GetUndefined(std::string uuid, int index)
{
    auto placeholder = Make<CommentPayload>();
    placeholder->m_objectUUID = std::move(uuid);
    placeholder->m_index = index;
    return placeholder;
}

// Ties each JSON key to its member, and all five are required.
void CommentPayload::MapFields(const JsonFields& fields)
{
    fields.Required(INDEX_KEY, m_index);
    fields.Required(STATUS_KEY, m_status);
    fields.Required(TEXT_KEY, m_text);
    fields.Required(USER_INFO_KEY, m_userInfo);
    fields.Required(OBJECT_UUID_KEY, m_objectUUID);
}

} // namespace orbisk::qel3
