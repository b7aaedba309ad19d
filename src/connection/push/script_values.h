#pragma once

// The values that script messages carry.

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// The server has handled an event. Goes with `Constants::ZMQ_SCRIPT_MSG_KEY_EVENT_HANDLED`.
class EventHandled final : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }

    /// The event's uid.
    const std::string& UUID() const { return Checked(m_uuid); }
    void SetUUID(std::string uuid) { Checked(m_uuid) = std::move(uuid); }

    bool IsValid(const Json& json, bool deserializeIfValid) override;
    bool IsValidText(std::string_view text, bool deserializeIfValid) override;

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_uuid;
};

/// The outcome of a purchase. Goes with `Constants::ZMQ_SCRIPT_MSG_KEY_BOUGHT`.
class Bought final : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }

    /// The uuid of the goods.
    const std::string& UUID() const { return Checked(m_uuid); }
    bool IsSuccess() const { return Checked(m_isSuccess); }
    const std::optional<std::string>& Paysystem() const { return Checked(m_paysystem); }
    std::optional<int> Amount() const { return Checked(m_amount); }
    /// The code that a `CurrencyInfo` is made from.
    const std::optional<std::string>& Currency() const { return Checked(m_currency); }

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_uuid;
    bool m_isSuccess = false;
    std::optional<std::string> m_paysystem;
    std::optional<int> m_amount;
    std::optional<std::string> m_currency;
};

/// An event has created or deleted a container.
class ContainerReport : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }

    const std::string& EventUID() const { return Checked(m_eventUID); }
    const std::string& ContainerUUID() const { return Checked(m_containerUUID); }

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_eventUID;
    std::string m_containerUUID;
};

class TicketCreated final : public ContainerReport {};
class QuestionCreated final : public ContainerReport {};
class QuestionDeleted final : public ContainerReport {};

struct QuestionCreatedArgs {
    std::string ContainerUUID;
};

struct QuestionDeletedArgs {
    std::string ContainerUUID;
};

} // namespace orbisk::qel3
