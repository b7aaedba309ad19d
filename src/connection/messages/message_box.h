#pragma once

#include "connection/messages/message_payload.h"
#include "core/base/indexator.h"
#include "core/base/singleton.h"
#include "platform/identity/uri.h"

namespace orbisk::qel3 {

struct MessageSengingErrorArgs {
    enum class ErrorStage { Unknown, ContainerCreating, ContainerPushing };

    std::shared_ptr<MessagePayload> Payload;
    HttpRequestPtr Request;
    ErrorStage Stage = ErrorStage::Unknown;
};

/// Sends the signed-in user's messages, and fetches those addressed to that user. Main thread only.
///
/// The "cache" is the uuids of the newest messages, kept in the preferences so that they can be fetched again after a
/// restart. What the box holds in memory is dropped when the session ends. An operation that the box's state does not
/// allow throws InvalidOperationError, and one that needs a user throws AuthenticationError.
class MessageBox final : public SingletonBase {
public:
    /// Null once the application is quitting.
    static MessageBox* Instance();

    Event<const std::shared_ptr<MessagePayload>&> OnSent;
    Event<const MessageSengingErrorArgs&> OnSendingError;
    /// For each message that is new to the box, or has changed.
    Event<const MessageContainerPtr&> OnReceived;
    Event<const HttpRequestPtr&> OnReceivingError;

    /// `watchdogs` are user names.
    void Send(std::shared_ptr<MessagePayload> payload, const std::string& username,
              const std::vector<std::string>& watchdogs = {});

    /// Fetches the messages that have changed since `LastSyncDate`.
    void Receive();
    bool IsReceiving() const { return m_inbox.isReceiving; }
    /// In UTC.
    DateTime LastSyncDate();
    void SetLastSyncDate(const DateTime& date);

    /// The messages of one topic, in the order of arrival; none while receiving or loading the cache.
    std::optional<Indexator<MessageContainerPtr>> Item(std::string_view topic) const;

    /// How many uuids the cache keeps; 0 while `IAuth::IsCachingEnabled` is off.
    int CacheSize() const;
    void SetCacheSize(int size) { m_cacheSize = size; }
    bool IsCacheLoading() const { return m_inbox.cacheRequestsLeft > 0; }
    void LoadCache();
    void UpdateCache();
    /// The messages in memory stay.
    void ClearCache();

private:
    /// All that belongs to one session.
    struct Inbox {
        std::vector<MessageContainerPtr> messages;
        std::optional<DateTime> lastSyncDate;
        bool isReceiving = false;
        bool holdsCacheList = false;
        std::size_t cacheRequestsLeft = 0;
    };

    using Answer = Callback<const HttpRequestPtr&, const HttpResponsePtr&>;

    void OnConstruct() override;
    void ForgetSession();
    /// `onAnswer` is skipped if the session has ended meanwhile.
    void Ask(const HttpRequestPtr& request, Answer onAnswer);

    void Push(const std::shared_ptr<MessagePayload>& payload, const std::string& uuid, const std::string& username);
    void AskForPage(const Uri& address);
    void OnPage(const HttpRequestPtr& request, const HttpResponsePtr& response);
    /// Returns the address of the next page.
    std::optional<Uri> TakePage(const Json& page);
    void OnCachedMessage(const HttpResponsePtr& response);
    /// Whether the message was new or changed.
    bool Keep(const MessageContainerPtr& message);

    Inbox m_inbox;
    int m_cacheSize = 100;
    unsigned m_session = 0;
    unsigned m_cacheLoad = 0;
};

} // namespace orbisk::qel3
