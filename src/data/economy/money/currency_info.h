#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>

namespace orbisk::qel3 {

/// A currency, known by its three-letter code. In JSON it is that code.
class CurrencyInfo {
public:
    static constexpr char DMD_KEY[] = "DMD";
    static constexpr char UMC_KEY[] = "UMC";
    static constexpr char ULC_KEY[] = "ULC";
    static constexpr char HRT_KEY[] = "HRT";
    static constexpr char INC_KEY[] = "INC";
    static constexpr char SCH_KEY[] = "SCH";
    static constexpr char UAH_KEY[] = "UAH";
    static constexpr char USD_KEY[] = "USD";
    static constexpr char EUR_KEY[] = "EUR";
    static constexpr char DEFAULT_KEY[] = "UNK";

    /// No currency yet: the code is empty.
    CurrencyInfo() = default;
    /// Anything but an exact known code gives "UNK".
    explicit CurrencyInfo(std::string_view code);
    static CurrencyInfo Parse(std::string_view code) { return CurrencyInfo(code); }

    /// The hub's crystals.
    static CurrencyInfo DMD() { return Parse(DMD_KEY); }
    static CurrencyInfo UMC() { return Parse(UMC_KEY); }
    static CurrencyInfo ULC() { return Parse(ULC_KEY); }
    static CurrencyInfo HRT() { return Parse(HRT_KEY); }
    static CurrencyInfo INC() { return Parse(INC_KEY); }
    /// A school's own money.
    static CurrencyInfo SCH() { return Parse(SCH_KEY); }
    static CurrencyInfo UAH() { return Parse(UAH_KEY); }
    static CurrencyInfo USD() { return Parse(USD_KEY); }
    static CurrencyInfo EUR() { return Parse(EUR_KEY); }

    static std::span<const CurrencyInfo> AvailableCurrencies();
    static int CurrenciesCount() { return static_cast<int>(AvailableCurrencies().size()); }

    /// Whether it is money outside the application too.
    bool IsReal() const { return m_isReal; }
    std::string ToString() const { return std::string(m_code); }
    operator std::string() const { return ToString(); }

    auto operator<=>(const CurrencyInfo&) const = default;

private:
    constexpr CurrencyInfo(std::string_view code, bool isReal) : m_code(code), m_isReal(isReal) {}

    /// Always one of the constants above, or empty.
    std::string_view m_code;
    bool m_isReal = false;
};

} // namespace orbisk::qel3
