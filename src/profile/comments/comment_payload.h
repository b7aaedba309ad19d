#pragma once

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// One comment, and its place in the thread of the commented container.
class CommentPayload : public QEL3JsonObject {
public:
    /// `Undefined` marks a placeholder for a comment that has not arrived.
    enum class Status : int { Undefined = 0, Active = 1, Inactive = 2, Banned = 3, Removed = 4 };

    static constexpr char INDEX_KEY[] = "index";
    static constexpr char STATUS_KEY[] = "status";
    static constexpr char TEXT_KEY[] = "text";
    static constexpr char USER_INFO_KEY[] = "userinfo";
    static constexpr char OBJECT_UUID_KEY[] = "object";

    static std::shared_ptr<CommentPayload> GetUndefined(std::string uuid, int index);

    int SerializatorVersion() const override { return 0; }

    int Index() const { return Checked(m_index); }
    Status CurrentStatus() const { return Checked(m_status); }
    const std::string& SourceText() const { return Checked(m_text); }
    /// Whatever the author's client said of the author.
    const Json& UserInfo() const { return Checked(m_userInfo); }
    /// The commented container's.
    const std::string& ObjectUUID() const { return Checked(m_objectUUID); }

private:
    void MapFields(const JsonFields& fields) override;

    int m_index = 0;
    Status m_status = Status::Undefined;
    std::string m_text;
    Json m_userInfo;
    std::string m_objectUUID;
};

} // namespace orbisk::qel3
