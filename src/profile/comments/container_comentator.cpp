/*
 * Loads a container's comment thread over HTTP and sends the user's additions, edits and removals
 * as events. `Load` starts a loop: `LoadNextWindow` picks a range of indices, `LoadWindow` asks
 * for it, and `DoOnPage` stores what came, then follows the link to the next page or picks again.
 * The two loaded bounds and the keys of `m_comments` steer that choice, so they have to be kept in
 * step. `Add` only sends; once the server acknowledges the event, a grown highest index restarts
 * the loop to fetch the comment.
 */
#include "profile/comments/container_comentator.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/log/qel_exception.h"
#include "core/paging/paginable_filter.h"
#include "core/service/auth.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "profile/comments/comment_container.h"

namespace orbisk::qel3 {
namespace {

using Status = CommentPayload::Status;

// The loading limit is met in whole windows, so it can be overshot: with a limit of 7 and enough
// comments, two windows ask for 10.
constexpr int OLD_WINDOW_SIZE = 5;

bool IsOwn(const CommentContainer& comment)
{
    return comment.OwnerLogin() == Auth::Instance().Username();
}

} // namespace

// Both parts start out empty: with `maxIndex` 7 the old part's lower bound is 8 and the new part's
// upper bound is 7. A `maxIndex` of -1 gives a `Count()` of 0.
ContainerComentator::ContainerComentator(std::string uuid, int maxIndex)
    : m_targetContainerUUID(std::move(uuid)),
      m_divideIndex(maxIndex),
      m_maxIndex(maxIndex),
      m_minLoadedCommentIndexInOldPart(maxIndex + 1),
      m_maxLoadedCommentIndexInNewPart(maxIndex)
{}

void ContainerComentator::SetLoadingLimit(int limit)
{
    if (limit == LoadingLimit())
        return;
    if (limit < 0)
        return Debugger::AutoLog(Debugging::E_QEL_00009_COMMENT_LOADING_LIMIT_CAN_NOT_BE_LESS_THAN_0);
    // Clamped to the present count, and not widened when `Init` raises that later: 10 asked of 4
    // comments stays 4.
    m_commentsLoadingLimit = std::min(limit, Count());
}

std::shared_ptr<CommentContainer> ContainerComentator::GetComment(int index) const
{
    const auto held = Checked(m_comments).find(index);
    return held != m_comments.end() ? held->second : CommentContainer::GetUndefined(m_targetContainerUUID, index);
}

void ContainerComentator::Load()
{
    CheckDisposed();
    LoadNextWindow({});
}

void ContainerComentator::LoadNextWindow(Chain chain)
{
    // The same window again means that the server lacks what is missing from it.
    const Window newPart{m_maxLoadedCommentIndexInNewPart, m_maxIndex};
    // With 7 loaded and a maximum of 9, this asks for 8 and 9. If just 8 arrives, the window
    // shrinks to 9 alone and is asked for once more; then the old part has its turn. `Load` passes
    // an empty chain, so it tries the missing ones again.
    if (newPart.from < newPart.to && newPart != chain)
        LoadWindow(newPart, newPart);
    else if (const auto window = NextOldWindow())
        LoadWindow(*window, chain);
    else
        ReportProgress(true);
}

std::optional<ContainerComentator::Window> ContainerComentator::NextOldWindow() const
{
    // Measures the span down to the lowest index that arrived, gaps included. With a divide of 20
    // and a limit of 10, a lowest index of 16 gives 5 and goes on; 11 gives 10 and stops.
    if (m_divideIndex - m_minLoadedCommentIndexInOldPart + 1 >= m_commentsLoadingLimit)
        return std::nullopt;
    int top = m_minLoadedCommentIndexInOldPart - 1;
    // `LoadWindow` leaves an entry under each index it asks for, so skipping those moves the
    // search down even if the server returned nothing.
    while (top >= 0 && m_comments.contains(top))
        --top;
    if (top < 0)
        return std::nullopt;
    // The lower bound is exclusive, hence -1 to include index 0: a top of 2 gives the indices 0 to
    // 2.
    return Window{std::max(top - OLD_WINDOW_SIZE, -1), top};
}

void ContainerComentator::LoadWindow(Window window, Chain chain)
{
    for (int index = window.to; index > window.from; --index)
        m_comments.try_emplace(index, GetComment(index));
    RequestPage(ContainerRequests::PaginatedFind({PayloadTypeField(ContainerType::Comment),
                                                  {"payload__value__sv", "0"},
                                                  {"payload__value__index__gt", std::to_string(window.from)},
                                                  {"payload__value__index__lte", std::to_string(window.to)},
                                                  {"payload__value__object", m_targetContainerUUID}}),
                chain);
}

void ContainerComentator::RequestPage(const HttpRequestPtr& request, Chain chain)
{
    request->OnFinished.Add(
        this, [this, chain](const HttpRequestPtr&, const HttpResponsePtr& response) { DoOnPage(response, chain); });
    Auth::Instance().Send(request);
}

void ContainerComentator::DoOnPage(const HttpResponsePtr& response, Chain chain)
{
    if (IsDisposed())
        return;
    HttpRequestPtr next;
    if (!IsSuccess(response) || !Guarded("reading comments", [&] { next = TakePage(ParseJson(response->Text())); }))
        return ReportProgress(true);
    // A handler of the events raised while the page was read may have disposed this object.
    if (IsDisposed())
        return;
    if (next)
        RequestPage(next, chain);
    else
        LoadNextWindow(chain);
    ReportProgress(false);
}

HttpRequestPtr ContainerComentator::TakePage(const Json& page)
{
    for (const Json& envelope : AsArray(Member(page, "results"))) {
        if (!IsDisposed())
            TakeComment(envelope);
    }
    const auto next = ReadOptional<std::string>(page, "next");
    return next ? Make<HttpRequest>(Helper::LinkOnSelectedServer(*next)) : nullptr;
}

void ContainerComentator::TakeComment(const Json& envelope)
{
    const auto comment = Make<CommentContainer>(envelope);
    const int index = comment->Payload()->Index();
    if (index > m_divideIndex)
        m_maxLoadedCommentIndexInNewPart = std::max(m_maxLoadedCommentIndexInNewPart, index);
    else
        m_minLoadedCommentIndexInOldPart = std::min(m_minLoadedCommentIndexInOldPart, std::max(index, 0));
    ++m_totalLoaded;

    // One that arrives again is read into the container that is being followed already.
    if (const auto held = GetComment(index); !held->IsPlaceholder()) {
        held->Deserialize(envelope);
        return OnSingleCommentUpdated.Raise(*held);
    }
    // Stored before the event is raised, so that a handler calling `GetComment` finds it. Whoever
    // holds the earlier placeholder keeps that object and has to ask again.
    m_comments[index] = comment;
    comment->OnLoaded.Add(this, [this](CommentContainer& reloaded) { OnSingleCommentUpdated.Raise(reloaded); });
    comment->GetWatcher()->StartWatching();
    OnSingleCommentLoaded.Raise(*comment);
}

void ContainerComentator::ReportProgress(bool finished)
{
    OnCommentsLoadingProgressUpdated.Raise({finished, m_totalLoaded});
}

std::string ContainerComentator::Add(const std::string& text)
{
    const EventData event = EventsDatabase::GetGeneralCommentAdd(Checked(m_targetContainerUUID), text);
    EventsSender& sender = EventsSender::Instance();
    // Subscribed and noted before sending, so that the acknowledgement finds its entry.
    // `AddUnique` lets several pending comments share one subscription.
    sender.OnEventHandledByServer.AddUnique(this, &ContainerComentator::DoOnEventHandledByServer);
    m_sent.emplace(event.UID(), SentComment{text, m_maxIndex});
    sender.Send(event);
    return event.UID();
}

void ContainerComentator::DoOnEventHandledByServer(const EventData& event)
{
    const auto entry = m_sent.extract(event.UID());
    if (!entry)
        return;
    // Comments sent together start from the same preceding index, so each acknowledgement pushes
    // the others on. With a maximum of 4 and two sent, the first acknowledged counts as 5 and the
    // second as 6.
    const int index = entry.mapped().precedingIndex + 1;
    for (auto& [uid, later] : m_sent)
        later.precedingIndex = std::max(later.precedingIndex, index);
    if (m_sent.empty())
        EventsSender::Instance().OnEventHandledByServer.RemoveAll(this);

    OnCommentSent.Raise({entry.mapped().text, event.UID()});
    if (!IsDisposed() && index > m_maxIndex) {
        Init(index);
        Load();
    }
}

// Throws for an index that was not asked for, where `GetComment` would make up a placeholder. A
// stored placeholder does count as held.
const CommentContainer& ContainerComentator::HeldComment(int index) const
{
    const auto held = Checked(m_comments).find(index);
    if (held == m_comments.end())
        throw QELException(Format(Debugging::X_QEL_00005_COMMENT_INDEX_NOT_FOUND__0_INDEX, index));
    return *held->second;
}

bool ContainerComentator::IsEditable(int index) const
{
    const CommentContainer& comment = HeldComment(index);
    return IsOwn(comment) && comment.CurrentStatus() == Status::Active;
}

void ContainerComentator::Edit(int index, const std::string& text)
{
    if (IsEditable(index))
        EventsSender::Instance().Send(EventsDatabase::GetGeneralCommentEdit(HeldComment(index).UUID(), text));
}

// Authors can remove their own comment unless it is removed or banned already; the owner of the
// commented object can remove another's only while it is active.
bool ContainerComentator::IsRemovable(int index, const std::string& objectOwner) const
{
    const CommentContainer& comment = HeldComment(index);
    const Status status = comment.CurrentStatus();
    if (IsOwn(comment))
        return status != Status::Removed && status != Status::Banned;
    return status == Status::Active && objectOwner == Auth::Instance().Username();
}

void ContainerComentator::Remove(int index)
{
    const CommentContainer& comment = HeldComment(index);
    const Status status = comment.CurrentStatus();
    if (status == Status::Active || (status == Status::Inactive && IsOwn(comment)))
        EventsSender::Instance().Send(EventsDatabase::GetGeneralCommentRemove(comment.UUID()));
}

void ContainerComentator::OnDispose()
{
    // The map is emptied before the walk, so that code called back during a disposal cannot change
    // what is being iterated.
    for (const auto& [index, comment] : std::exchange(m_comments, {})) {
        if (comment->IsDisposed())
            continue;
        if (!comment->IsPlaceholder())
            comment->GetWatcher()->StopWatching();
        comment->Dispose();
    }
    m_sent.clear();
    EventsSender::Instance().OnEventHandledByServer.RemoveAll(this);
    Debugger::AutoLog(Format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, "ContainerComentator",
                             std::hash<const void*>{}(this)));
}

} // namespace orbisk::qel3
