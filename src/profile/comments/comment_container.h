#pragma once

#include "core/containers/json_container.h"
#include "core/loading/data_item.h"
#include "profile/comments/comment_payload.h"

namespace orbisk::qel3 {

/// The container of one comment. Once it has been read, it reloads itself when the server reports a change.
class CommentContainer : public JsonContainer<CommentPayload>, public DataItem<CommentContainer> {
public:
    using Ptr = std::shared_ptr<CommentContainer>;

    /// Stands for the comment at `index` of the container `uuid` until that arrives.
    static Ptr GetUndefined(std::string uuid, int index);

    CommentPayload::Status CurrentStatus() const { return Payload()->CurrentStatus(); }
    bool IsPlaceholder() const { return CurrentStatus() == CommentPayload::Status::Undefined; }
    /// The service's own account for a placeholder.
    std::string OwnerLogin() const;

    void DeserializeVersion(const Json& json, int version) override;

private:
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void DoOnContainerUpdated(const std::string& uuid);
    void OnDispose() override;

    bool m_changedWhileLoading = false;
};

} // namespace orbisk::qel3
