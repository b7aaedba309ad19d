/*
 * Turns user actions into the flat hits that providers accept. The base class sends what `Hit`
 * returns, and the purchase events override `Hit`, sharing `PricedHit` to join the label and
 * convert the price.
 */
#include "core/analytics/analytics_events.h"

#include <algorithm>
#include <limits>

namespace orbisk::qel3 {

void AbstractEvent::Send(IAnalyticsProvider& provider) const
{
    if (provider.IsWebProvider())
        provider.Send(Hit());
}

PurchasedEvent::PurchasedEvent(std::string itemName, float price, PaySystemType paySystem, std::string itemCategory)
    : ItemName(std::move(itemName)),
      PriceWithoutCommissionUAH(price),
      PaySystem(paySystem),
      ItemCategory(std::move(itemCategory))
{}

AnalyticsHit PurchasedEvent::PricedHit(const std::string& category, const std::string& subject,
                                       const std::string& payment) const
{
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both int limits exactly; a float would round the upper one
    // up to 2147483648 and overflow the cast. The cast drops the fraction, so 99.9 is sent as 99.
    const auto price = std::clamp<double>(PriceWithoutCommissionUAH, Limits::min(), Limits::max());
    return {EventName(), category, subject + "-" + payment, static_cast<int>(price)};
}

AnalyticsHit PurchasedEvent::Hit() const
{
    return PricedHit(ItemCategory, ItemName, EnumName(PaySystem));
}

AnalyticsHit InitiatedCheckoutEvent::Hit() const
{
    // The reverse of `PurchasedEvent`: the item is the hit's category, and the item's category
    // begins the label.
    return PricedHit(ItemName, ItemCategory, EnumName(PaySystem));
}

SpentCreditsEvent::SpentCreditsEvent(std::string itemName, float price, std::string currency, PaySystemType paySystem,
                                     std::string itemCategory)
    : PurchasedEvent(std::move(itemName), price, paySystem, std::move(itemCategory)), Currency(std::move(currency))
{}

AnalyticsHit SpentCreditsEvent::Hit() const
{
    return PricedHit(ItemName, ItemCategory, Currency);
}

} // namespace orbisk::qel3
