#pragma once

#include "core/base/disposable.h"
#include "core/service/constants.h"

#include <memory>
#include <string>
#include <string_view>

namespace orbisk::qel3 {

/// A push message, whose text is "PREFIX:payload".
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual std::string GetPrefix() const = 0;
    virtual std::string GetPayload() const = 0;
    virtual void InitMessage(std::string message) = 0;
};

/// A message of any kind. After disposal its members throw ObjectDisposedError.
class BaseMessage : public IMessage, public virtual Disposable {
public:
    explicit BaseMessage(std::string data) : m_message(std::move(data)) {}

    const std::string& Message() const { return Checked(m_message); }
    std::string GetPrefix() const override;
    std::string GetPayload() const override;
    void InitMessage(std::string message) override { Checked(m_message) = std::move(message); }

protected:
    void OnDispose() override;

private:
    std::string m_message;
};

/// Base of `T`, the message of all texts that begin with `PREFIX`, whatever follows it.
template <class T, const char* PREFIX>
class PrefixedMessage : public BaseMessage {
public:
    using BaseMessage::BaseMessage;

    /// Null for a text that is not of this kind.
    static std::shared_ptr<T> Create(const std::string& data)
    {
        return data.starts_with(PREFIX) ? std::make_shared<T>(data) : nullptr;
    }

    std::string GetPrefix() const final
    {
        CheckDisposed();
        return PREFIX;
    }
};

/// News of one container.
template <const char* PREFIX>
class ContainerMessage final : public PrefixedMessage<ContainerMessage<PREFIX>, PREFIX> {
public:
    using PrefixedMessage<ContainerMessage, PREFIX>::PrefixedMessage;

    std::string ContainerUUID() const { return this->GetPayload(); }
};

using ContainerUpdatedMessage = ContainerMessage<Constants::ZMQ_CONTAINER_UPDATED_PREFIX>;
using ContainerExpiredMessage = ContainerMessage<Constants::ZMQ_CONTAINER_EXPIRED_PREFIX>;
using ContainerReceivedMessage = ContainerMessage<Constants::ZMQ_CONTAINER_RECEIVED_PREFIX>;

/// A queued server script has ended.
class ScriptDoneMessage final : public PrefixedMessage<ScriptDoneMessage, Constants::ZMQ_SCRIPT_DONE_PREFIX> {
public:
    using PrefixedMessage::PrefixedMessage;

    std::string QueueId() const { return GetPayload(); }
};

} // namespace orbisk::qel3
