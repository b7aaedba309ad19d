#pragma once

#include "core/values/pay_system_type.h"
#include "core/values/user_data.h"
#include "data/economy/money/currency_info.h"
#include "data/economy/read_only_payload.h"
#include "data/economy/shop/lazy_description.h"

#include <map>

namespace orbisk::qel3 {

/// One way to pay, with its terms.
class PaySystemInfo final : public ReadOnlyPayload, public IDescriptive {
public:
    PaySystemInfo() = default;
    PaySystemInfo(std::string name, const Json& json);

    /// `Undefined` for anything but an exact name.
    static PaySystemType GetPaySystemType(std::string_view name);
    /// In-app currencies go through `Hollent` alone, and real ones never do.
    static bool IsCurrencySupported(PaySystemType type, CurrencyInfo currency);

    PaySystemType Type = PaySystemType::Undefined;

    int SerializatorVersion() const override { return 0; }

    const std::string& Name() const { return Checked(m_name); }
    double Commission() const { return Checked(m_commission); }
    double Tax() const { return Checked(m_tax); }
    const std::string& InfoUrl() const { return Checked(m_infoUrl); }
    /// By platform key.
    const std::map<std::string, bool>& Availability() const { return Checked(m_availability); }
    std::shared_ptr<IComplexDescription> Description() const override { return Checked(m_description).Get(); }
    std::shared_ptr<IComplexDescription> Title() const { return Checked(m_title).Get(); }

    bool IsSupportedOnCurrentPlatform() const;
    bool IsCurrencySupported(CurrencyInfo currency) const { return IsCurrencySupported(Type, currency); }

    /// Throws InvalidOperationError for any version but 0.
    void DeserializeVersion(const Json& json, int version) override;

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_name;
    double m_commission = 0;
    double m_tax = 0;
    std::string m_infoUrl;
    std::map<std::string, bool> m_availability;
    LazyDescription m_description;
    LazyDescription m_title;
};

/// A server's pay systems: the payload of "paysystems_commissions", which has each under its name.
class PaySystemsPayload : public ReadOnlyPayload {
public:
    int SerializatorVersion() const override { return 0; }

    /// In the server's order.
    const std::vector<std::shared_ptr<PaySystemInfo>>& PaySystems() const { return Checked(m_paySystems); }
    /// Free for the holder's use; the server sends none.
    IUserData& Userdata() { return Checked(m_userData); }

    /// Throws InvalidOperationError for any version but 0.
    void DeserializeVersion(const Json& json, int version) override;

private:
    std::vector<std::shared_ptr<PaySystemInfo>> m_paySystems;
    UserData m_userData;
};

} // namespace orbisk::qel3
