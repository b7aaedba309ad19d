#pragma once

#include "platform/http/http_fwd.h"
#include "platform/json/json.h"
#include "profile/comments/comentator.h"

#include <map>
#include <optional>

namespace orbisk::qel3 {

class EventData;

/// Loads a thread in windows of indices, and follows each comment that has arrived. Create it with `Make`.
///
/// The indices up to the highest one at construction are the old part; those above it are the new part.
class ContainerComentator : public IComentator {
public:
    ContainerComentator(std::string uuid, int maxIndex);

    int Count() const override { return Checked(m_maxIndex) + 1; }
    void Init(int maxIndex) override { Checked(m_maxIndex) = maxIndex; }
    int LoadingLimit() const override { return Checked(m_commentsLoadingLimit); }
    void SetLoadingLimit(int limit) override;
    void Load() override;
    std::shared_ptr<CommentContainer> GetComment(int index) const override;

    std::string Add(const std::string& text) override;
    bool IsEditable(int index) const override;
    void Edit(int index, const std::string& text) override;
    bool IsRemovable(int index, const std::string& objectOwner) const override;
    void Remove(int index) override;

private:
    /// The indices above `from`, up to and including `to`.
    struct Window {
        int from;
        int to;

        bool operator==(const Window&) const = default;
    };
    /// The window of the new part that a chain of requests has asked for last, if any.
    using Chain = std::optional<Window>;

    struct SentComment {
        std::string text;
        /// The highest index that is known to come before this comment.
        int precedingIndex;
    };

    void LoadNextWindow(Chain chain);
    std::optional<Window> NextOldWindow() const;
    void LoadWindow(Window window, Chain chain);
    void RequestPage(const HttpRequestPtr& request, Chain chain);
    void DoOnPage(const HttpResponsePtr& response, Chain chain);
    /// Gives the request for the next page, or null after the last.
    HttpRequestPtr TakePage(const Json& page);
    void TakeComment(const Json& envelope);
    void ReportProgress(bool finished);

    void DoOnEventHandledByServer(const EventData& event);
    const CommentContainer& HeldComment(int index) const;
    void OnDispose() override;

    const std::string m_targetContainerUUID;
    const int m_divideIndex;
    int m_maxIndex;
    int m_commentsLoadingLimit = 10;
    /// Every index that has been asked for.
    std::map<int, std::shared_ptr<CommentContainer>> m_comments;
    int m_minLoadedCommentIndexInOldPart;
    int m_maxLoadedCommentIndexInNewPart;
    int m_totalLoaded = 0;
    /// By the uid of the event that has not been acknowledged.
    std::map<std::string, SentComment> m_sent;
};

} // namespace orbisk::qel3
