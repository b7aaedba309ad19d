#pragma once

#include "core/values/pay_system_type.h"

#include <optional>
#include <string>

namespace orbisk::qel3 {

/// What a provider is given for one event.
struct AnalyticsHit {
    std::string name;
    std::string category;
    std::optional<std::string> label;
    std::optional<int> value;

    bool operator==(const AnalyticsHit&) const = default;
};

/// One destination of usage events.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual bool IsWebProvider() const = 0;
    virtual void Send(const AnalyticsHit& hit) = 0;
};

/// Something the user did. It decides what it sends, and to which providers.
class AbstractEvent {
public:
    virtual ~AbstractEvent() = default;

    virtual std::string EventName() const = 0;
    virtual std::string EventCategory() const = 0;

    /// Sends `Hit()` to a web provider, and nothing to any other.
    virtual void Send(IAnalyticsProvider& provider) const;

protected:
    virtual AnalyticsHit Hit() const { return {EventName(), EventCategory()}; }
};

/// A ready-made hit, for every provider.
class SimpleEvent final : public AbstractEvent {
public:
    explicit SimpleEvent(AnalyticsHit hit) : m_hit(std::move(hit)) {}

    std::string EventName() const override { return m_hit.name; }
    std::string EventCategory() const override { return m_hit.category; }
    void Send(IAnalyticsProvider& provider) const override { provider.Send(m_hit); }

private:
    AnalyticsHit m_hit;
};

class CompletedRegistrationEvent final : public AbstractEvent {
public:
    std::string EventName() const override { return "CompletedRegistration"; }
    std::string EventCategory() const override { return "Authentication"; }
};

/// The hits of the purchase events carry the item in place of their category.
class PurchasedEvent : public AbstractEvent {
public:
    PurchasedEvent(std::string itemName, float price, PaySystemType paySystem, std::string itemCategory);

    std::string EventName() const override { return "Purchased"; }
    std::string EventCategory() const override { return "Purchase"; }

    std::string ItemName;
    float PriceWithoutCommissionUAH;
    PaySystemType PaySystem;
    std::string ItemCategory;

protected:
    AnalyticsHit Hit() const override;
    AnalyticsHit PricedHit(const std::string& category, const std::string& subject, const std::string& payment) const;
};

class InitiatedCheckoutEvent final : public PurchasedEvent {
public:
    using PurchasedEvent::PurchasedEvent;

    std::string EventName() const override { return "InitiatedCheckout"; }

private:
    AnalyticsHit Hit() const override;
};

class SpentCreditsEvent final : public PurchasedEvent {
public:
    SpentCreditsEvent(std::string itemName, float price, std::string currency, PaySystemType paySystem,
                      std::string itemCategory);

    std::string EventName() const override { return "SpentCredits"; }

    std::string Currency;

private:
    AnalyticsHit Hit() const override;
};

} // namespace orbisk::qel3
