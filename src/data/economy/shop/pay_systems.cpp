/*
 * Reads the server's table of pay systems, where a member's key is the name and its value the
 * terms, and tells whether one fits a currency or the current device. The type is worked out from
 * the name alone and is not part of the terms.
 */
#include "data/economy/shop/pay_systems.h"

#include "platform/device/device_info.h"

namespace orbisk::qel3 {

namespace {

/// Empty for a platform that the service does not sell on.
std::string AvailabilityKey(PlatformKind platform)
{
    switch (platform) {
    case PlatformKind::Android:
        return "android";
    // The service has one key for desktops.
    case PlatformKind::Windows:
    case PlatformKind::Linux:
    case PlatformKind::MacOS:
        return "standalonewindows";
    default:
        return {};
    }
}

} // namespace

// Type is declared before m_name and so is initialised first, while `name` still has its text.
PaySystemInfo::PaySystemInfo(std::string name, const Json& json) : Type(GetPaySystemType(name)), m_name(std::move(name))
{
    Deserialize(json);
}

PaySystemType PaySystemInfo::GetPaySystemType(std::string_view name)
{
    return name == "Hollent" ? PaySystemType::Hollent : PaySystemType::Undefined;
}

bool PaySystemInfo::IsCurrencySupported(PaySystemType type, CurrencyInfo currency)
{
    // True when exactly one side holds: Hollent with an in-app currency, or another type,
    // `Undefined` included, with a real one.
    return (type == PaySystemType::Hollent) != currency.IsReal();
}

bool PaySystemInfo::IsSupportedOnCurrentPlatform() const
{
    const std::string key = AvailabilityKey(DeviceInfo::Instance().platform);
    // A platform missing from the server's map counts as unsupported, and the check before `at`
    // keeps it from throwing.
    return !key.empty() && Availability().contains(key) && m_availability.at(key);
}

void PaySystemInfo::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        ThrowUnsupportedVersion(version);
    ReadOnlyPayload::DeserializeVersion(json, version);
}

void PaySystemInfo::MapFields(const JsonFields& fields)
{
    fields.Required("commission", m_commission);
    fields.Required("tax", m_tax);
    fields.Required("info_url", m_infoUrl);
    fields.Required("availability", m_availability);
    fields.Required("description", m_description);
    fields.Required("title", m_title);
}

void PaySystemsPayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        ThrowUnsupportedVersion(version);
    // The version stands among the pay systems as a member of the same object, so it has to be
    // skipped.
    for (const auto& member : AsObject(json)) {
        if (member.key() != SERIALIZER_VERSION_KEY)
            m_paySystems.push_back(Make<PaySystemInfo>(std::string(member.key()), member.value()));
    }
}

} // namespace orbisk::qel3
