#pragma once

#include "core/base/disposable.h"
#include "platform/runtime/event.h"

#include <memory>
#include <string>

namespace orbisk::qel3 {

class CommentContainer;

struct CommentsLoadingProgressUpdatedArgs {
    bool Finished = false;
    /// How many comments have arrived since the thread was made.
    int TotalLoaded = 0;
};

struct CommentSentArgs {
    std::string SourceText;
    std::string EventUID;
};

/// The thread of comments on one container, indexed from 0 in the order of writing. Main thread only.
class IComentator : public virtual Owner, public virtual Disposable {
public:
    Event<CommentContainer&> OnSingleCommentLoaded;
    Event<CommentContainer&> OnSingleCommentUpdated;
    /// After each page. The report that a chain has finished comes just before that of its last page.
    Event<const CommentsLoadingProgressUpdatedArgs&> OnCommentsLoadingProgressUpdated;
    /// The server has taken a comment that was added here.
    Event<const CommentSentArgs&> OnCommentSent;

    virtual int Count() const = 0;
    /// Tells the thread its highest index.
    virtual void Init(int maxIndex) = 0;
    /// How many of the comments that are older than the thread `Load` covers at least. Raise it to get more.
    virtual int LoadingLimit() const = 0;
    virtual void SetLoadingLimit(int limit) = 0;
    /// Fetches all that are newer than the thread, and then the older ones from the latest down.
    virtual void Load() = 0;
    /// A placeholder for one that has not arrived.
    virtual std::shared_ptr<CommentContainer> GetComment(int index) const = 0;

    /// Gives the uid of the event that it sent.
    virtual std::string Add(const std::string& text) = 0;

    // These throw QELException for an index that has not been asked for. A change shows once the server reports it.
    virtual bool IsEditable(int index) const = 0;
    virtual void Edit(int index, const std::string& text) = 0;
    /// `objectOwner` is the login that owns the commented container.
    virtual bool IsRemovable(int index, const std::string& objectOwner) const = 0;
    /// Whether the user may remove another's comment is for the server to say.
    virtual void Remove(int index) = 0;
};

} // namespace orbisk::qel3
