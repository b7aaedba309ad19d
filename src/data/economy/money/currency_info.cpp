#include "data/economy/money/currency_info.h"

#include <algorithm>

namespace orbisk::qel3 {

CurrencyInfo::CurrencyInfo(std::string_view code) : m_code(DEFAULT_KEY)
{
    const auto known = AvailableCurrencies();
    if (const auto found = std::ranges::find(known, code, &CurrencyInfo::m_code); found != known.end())
        *this = *found;
}

std::span<const CurrencyInfo> CurrencyInfo::AvailableCurrencies()
{
    constexpr bool REAL = true;
    constexpr bool IN_APP = false;
    static constexpr CurrencyInfo KNOWN[] = {
        {DMD_KEY, IN_APP}, {UMC_KEY, IN_APP}, {HRT_KEY, IN_APP}, {ULC_KEY, IN_APP}, {INC_KEY, IN_APP},
        {UAH_KEY, REAL},   {USD_KEY, REAL},   {EUR_KEY, REAL},   {SCH_KEY, IN_APP},
    };
    return KNOWN;
}

} // namespace orbisk::qel3
