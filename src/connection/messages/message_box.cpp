/*
 * Sends a message in two requests, one that creates a container and one that pushes it to the
 * recipient, and collects incoming messages page by page in m_inbox. Requests go through Ask(),
 * which ties each answer to the session it was asked in. LoadCache() fetches remembered messages
 * one by one into the same inbox, and Keep() merges both sources by uuid. UpdateCache() needs a
 * finished LoadCache() before it, and Item() gives nothing while either kind of fetching runs.
 */
#include "connection/messages/message_box.h"

#include "core/containers/meta_payload.h"
#include "core/log/debugger.h"
#include "core/paging/paginable_filter.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/identity/guid.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"

namespace orbisk::qel3 {
namespace {

using ErrorStage = MessageSengingErrorArgs::ErrorStage;

// Both prefixes are joined with the user name, so users of one device keep separate entries. With
// a changed prefix, what is already stored would no longer be found.
constexpr char LAST_SYNC_DATE_KEY_PREFIX[] = "b07ce2f2a40e4e0faa6c98b0205d92ac";
constexpr char CACHE_KEY_PREFIX[] = "427bf81f3abe48e2ab38d7e865b14e73";

/// The stored list of message uuids.
struct CacheFormat final : QEL3JsonObject {
    int SerializatorVersion() const override { return 0; }
    void MapFields(const JsonFields& fields) override { fields.Required("content", Content); }

    std::vector<std::string> Content;
};

std::string UserKey(const char* prefix)
{
    return prefix + Auth::Instance().Username();
}

void RequireCaching()
{
    if (!Auth::Instance().IsCachingEnabled())
        throw InvalidOperationError("Caching diisabled. Use Auth.Instance.IsCachingEnabled to change caching status.");
}

/// Null, with a warning, for text or JSON that is no message: any user can send anything.
template <class Source>
MessageContainerPtr TryReadMessage(const Source& source)
{
    try {
        return Make<MessageContainer>(source);
    } catch (const std::exception& error) {
        LogWarning(std::string("A message cannot be read: ") + error.what());
        return nullptr;
    }
}

MessageContainerPtr MessageIn(const HttpResponsePtr& response)
{
    return IsSuccess(response) ? TryReadMessage(response->Text()) : nullptr;
}

/// The server takes a date without a zone for UTC, while an envelope's dates are read as local time.
DateTime AsUtc(const DateTime& date)
{
    // A local 10:00 at UTC+2 becomes 08:00 UTC, while a date without a zone keeps its 10:00 and is
    // only marked as UTC.
    return date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date.WithKind(DateTimeKind::Utc);
}

} // namespace

MessageBox* MessageBox::Instance()
{
    return Runtime::IsOpen() && !Runtime::IsClosing() ? &Runtime::Get<MessageBox>() : nullptr;
}

void MessageBox::OnConstruct()
{
    Auth::Instance().OnLogout.Add(this, &MessageBox::ForgetSession);
    Auth::Instance().OnSessionBroke.Add(this, &MessageBox::ForgetSession);
}

void MessageBox::ForgetSession()
{
    // The flags have to go together with the messages: answers still on their way will be skipped,
    // so they could never clear `isReceiving` or count down `cacheRequestsLeft`.
    m_inbox = {};
    ++m_session;
}

void MessageBox::Ask(const HttpRequestPtr& request, Answer onAnswer)
{
    // The session number is copied when the question is asked. If it was 4 and a logout has made
    // it 5, the answer is dropped, and for a message being sent neither OnSent nor OnSendingError
    // is raised.
    request->OnFinished.Add(this, [this, onAnswer = std::move(onAnswer),
                                   session = m_session](const HttpRequestPtr& ended, const HttpResponsePtr& response) {
        if (session == m_session)
            onAnswer(ended, response);
    });
    Auth::Instance().Send(request);
}

// Sending

void MessageBox::Send(std::shared_ptr<MessagePayload> payload, const std::string& username,
                      const std::vector<std::string>& watchdogs)
{
    RequireUsername();
    // Each message becomes a private container named by a fresh GUID, so sending the same payload
    // twice does not reuse a name.
    const auto request =
        ContainerRequests::Create({.permission = Constants::PERMISSION_PRIVATE,
                                   .name = Guid::NewGuid().ToString(),
                                   .payload = MetaPayload(ContainerType::QEL3Message, payload).ToJson(),
                                   .cacheMaxAge = Constants::CACHE_MAX_AGE_QEL3_MESSAGE_CONTAINER,
                                   .watchdogs = watchdogs});
    Ask(request, {this, [this, payload, username](const HttpRequestPtr& ended, const HttpResponsePtr& response) {
                      // The push needs the uuid that the server has given the container. A
                      // successful answer that cannot be read therefore counts as a failed
                      // creation too.
                      if (const auto created = MessageIn(response))
                          Push(payload, created->UUID(), username);
                      else
                          OnSendingError.Raise({payload, ended, ErrorStage::ContainerCreating});
                  }});
}

void MessageBox::Push(const std::shared_ptr<MessagePayload>& payload, const std::string& uuid,
                      const std::string& username)
{
    Debugger::Log(username);
    Ask(ContainerRequests::Push(uuid, username),
        {this, [this, payload](const HttpRequestPtr& ended, const HttpResponsePtr& response) {
             if (response)
                 Debugger::Log(std::to_string(response->StatusCode()));
             if (IsSuccess(response))
                 OnSent.Raise(payload);
             else
                 OnSendingError.Raise({payload, ended, ErrorStage::ContainerPushing});
         }});
}

// Receiving

void MessageBox::Receive()
{
    if (IsReceiving())
        throw InvalidOperationError("Receiving already in progress.");
    // The "s" format carries neither a zone nor fractions of a second, so the date has to be in
    // UTC, and 10:00:00.7 is asked for as 10:00:00. A message that arrives again because of this
    // is recognized by Keep().
    AskForPage(Helper::WithParameters(Constants::ENDPOINT_CONTAINERS_PAGINATED_FIND,
                                      {PayloadTypeField(ContainerType::QEL3Message),
                                       {Constants::FIND_PARAM_MODIFIED_AFTER, LastSyncDate().ToString("s")}}));
}

void MessageBox::AskForPage(const Uri& address)
{
    m_inbox.isReceiving = true;
    Ask(Make<HttpRequest>(address, HttpMethod::Post), {this, &MessageBox::OnPage});
}

void MessageBox::OnPage(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    std::optional<Uri> next;
    // An exception while the page is read leaves `next` empty and `isRead` false, which ends the
    // receiving with an error.
    const bool isRead =
        IsSuccess(response) && Guarded("Reading messages", [&] { next = TakePage(ParseJson(response->Text())); });
    // The flag stays set from page to page, so Receive() throws until the last page has been
    // handled.
    if (next)
        return AskForPage(*next);
    // Cleared before the error is reported, so that a listener may call Receive() again at once.
    m_inbox.isReceiving = false;
    if (!isRead)
        OnReceivingError.Raise(request);
}

std::optional<Uri> MessageBox::TakePage(const Json& page)
{
    const unsigned session = m_session;
    // Starting from the present date means that older messages cannot move it back.
    DateTime newest = LastSyncDate();
    for (const Json& result : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
        const auto message = TryReadMessage(result);
        // One unreadable message is passed over without affecting the rest of the page or the
        // date.
        if (!message)
            continue;
        newest = std::max(newest, AsUtc(message->LastModified()));
        if (Keep(message))
            OnReceived.Raise(message);
        // A listener may have ended the session, which replaces the inbox. Going on would put the
        // previous user's messages and date into the new one.
        if (session != m_session)
            return std::nullopt;
    }
    // Moved on only after the whole page, so a page that throws halfway leaves the date as it was.
    // This changes the value in memory; UpdateCache() is what stores it.
    SetLastSyncDate(newest);
    const auto next = ReadOptional<std::string>(page, Constants::RESPONSE_FIELD_NEXT);
    return next ? std::optional(Helper::LinkOnSelectedServer(*next)) : std::nullopt;
}

bool MessageBox::Keep(const MessageContainerPtr& message)
{
    const auto held = std::ranges::find(m_inbox.messages, message->UUID(), &MessageContainer::UUID);
    if (held == m_inbox.messages.end()) {
        m_inbox.messages.push_back(message);
        return true;
    }
    // The newer object takes the old one's place in the order even when the dates are equal, but
    // only a different date counts as a change: 10:00 against 10:00 gives false, 10:00 against
    // 10:05 true.
    return std::exchange(*held, message)->LastModified() != message->LastModified();
}

DateTime MessageBox::LastSyncDate()
{
    if (!m_inbox.lastSyncDate) {
        const std::string stored = Auth::Instance().IsCachingEnabled()
                                       ? Preferences::Instance().GetString(UserKey(LAST_SYNC_DATE_KEY_PREFIX))
                                       : std::string();
        if (!stored.empty())
            Debugger::Log(stored);
        // Without a stored date that can be parsed, the first Receive() asks for everything since
        // 1970. The result is kept in the inbox, so the preferences are read once per session at
        // most.
        m_inbox.lastSyncDate = DateTime::TryParseUtc(stored).value_or(DateTime::UnixEpoch());
    }
    return *m_inbox.lastSyncDate;
}

void MessageBox::SetLastSyncDate(const DateTime& date)
{
    m_inbox.lastSyncDate = AsUtc(date);
}

std::optional<Indexator<MessageContainerPtr>> MessageBox::Item(std::string_view topic) const
{
    // No value means that the inbox is still being filled; a topic without messages gives an empty
    // list instead.
    if (IsReceiving() || IsCacheLoading())
        return std::nullopt;
    std::vector<MessageContainerPtr> messages;
    std::ranges::copy_if(m_inbox.messages, std::back_inserter(messages),
                         [&](const auto& message) { return message->Payload()->Topic() == topic; });
    return Indexator(std::move(messages));
}

// The cache

int MessageBox::CacheSize() const
{
    return Auth::Instance().IsCachingEnabled() ? m_cacheSize : 0;
}

void MessageBox::LoadCache()
{
    RequireCaching();
    if (IsCacheLoading())
        throw InvalidOperationError("Cache loading already in progress.");
    // A repeated call does nothing until ClearCache() or the end of the session resets the flag.
    if (m_inbox.holdsCacheList)
        return;

    CacheFormat list;
    // A user without a stored list gets an empty one, which still counts as loaded and so permits
    // UpdateCache().
    if (const std::string key = UserKey(CACHE_KEY_PREFIX); Preferences::Instance().HasKey(key))
        list.Deserialize(Preferences::Instance().GetString(key));
    m_inbox.holdsCacheList = true;
    // Set before the first request goes out, because each answer counts it down.
    m_inbox.cacheRequestsLeft = list.Content.size();

    // After a ClearCache() the list can be loaded again in the same session. The number keeps late
    // answers to the earlier load from counting towards this one.
    const unsigned load = ++m_cacheLoad;
    for (const std::string& uuid : list.Content) {
        const auto request = ContainerRequests::Get(uuid);
        request->AddField(Constants::FORM_PARAM_UUID, uuid);
        Ask(request, {this, [this, load](const HttpRequestPtr&, const HttpResponsePtr& response) {
                          if (load == m_cacheLoad && IsCacheLoading())
                              OnCachedMessage(response);
                      }});
    }
}

void MessageBox::OnCachedMessage(const HttpResponsePtr& response)
{
    if (const auto message = MessageIn(response)) {
        Keep(message);
        --m_inbox.cacheRequestsLeft;
    } else {
        // One failure ends the whole loading. If the third answer of five fails, the two messages
        // before it stay, and the last two answers are ignored because nothing is loading any
        // more.
        m_inbox.cacheRequestsLeft = 0;
    }
}

void MessageBox::UpdateCache()
{
    // Writing without having loaded would replace the stored uuids by a list that lacks their
    // messages.
    if (!m_inbox.holdsCacheList)
        throw InvalidOperationError("Cache have to be loaded before update. Call method LoadCache.");
    if (IsCacheLoading())
        throw InvalidOperationError("Cache loading in progress yet.");
    RequireUsername("Cache can not be update for unautorized user.");
    RequireCaching();

    // Sorted as a copy, since the inbox itself has to stay in the order of arrival.
    auto newestFirst = m_inbox.messages;
    std::ranges::stable_sort(newestFirst, std::greater(), &MessageContainer::LastModified);
    CacheFormat list;
    // With 130 messages and a size of 100 the 30 oldest are left out. SetCacheSize() takes any
    // int, so a negative size is treated as 0.
    for (const auto& message : newestFirst | std::views::take(std::max(CacheSize(), 0)))
        list.Content.push_back(message->UUID());

    Preferences& preferences = Preferences::Instance();
    preferences.SetString(UserKey(CACHE_KEY_PREFIX), list.ToJson());
    // Stored together with the list: after a restart the listed messages are fetched by uuid, and
    // Receive() asks for what has changed since this date.
    preferences.SetString(UserKey(LAST_SYNC_DATE_KEY_PREFIX), LastSyncDate().ToIsoString());
    preferences.Save();
}

void MessageBox::ClearCache()
{
    RequireUsername("Cache can not be cleared for unautorized user.");
    // UpdateCache() now throws until LoadCache() has run again. The date in memory stays, so
    // Receive() carries on from it during this session.
    m_inbox.holdsCacheList = false;
    Preferences& preferences = Preferences::Instance();
    preferences.DeleteKey(UserKey(CACHE_KEY_PREFIX));
    preferences.DeleteKey(UserKey(LAST_SYNC_DATE_KEY_PREFIX));
    preferences.Save();
}

} // namespace orbisk::qel3
