#include "hub/shop/goods/goods_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <fmt/format.h>
#include <unordered_map>

namespace orbisk::GoodsOrder {

using qel3::CurrencyInfo;

std::vector<GoodsPtr> ByCurrency(std::vector<GoodsPtr> goods, bool schFound)
{
    std::erase_if(goods, [&](const GoodsPtr& good) {
        return (good->Payload()->Price().Currency().ToString() == CurrencyInfo::SCH_KEY) != schFound;
    });
    return goods;
}

std::vector<GoodsPtr> ShopFilter(std::vector<GoodsPtr> goods)
{
    std::erase_if(goods, [](const GoodsPtr& good) {
        const auto& userdata = good->Payload()->Userdata();
        return userdata.ContainsKey(TYPE_KEY) && userdata[TYPE_KEY].find("DMD") != std::string::npos;
    });
    return goods;
}

std::vector<GoodsPtr> ShopOrder(std::vector<GoodsPtr> goods, const IsOwned& isOwned, const std::string& language)
{
    const auto typed = std::stable_partition(goods.begin(), goods.end(), [](const GoodsPtr& good) {
        return good->Payload()->Userdata().ContainsKey(TYPE_KEY);
    });
    struct Key {
        bool owned;
        QString type;
        int price;
    };
    std::vector<std::pair<Key, GoodsPtr>> keyed;
    for (auto good = goods.begin(); good != typed; ++good) {
        const auto& payload = *(*good)->Payload();
        keyed.push_back(
            {{isOwned(payload), QString::fromStdString(payload.Userdata()[TYPE_KEY]), payload.Price().Value()}, *good});
    }
    // Not the process's locale, which may well be "C" and sort by bytes.
    const QCollator collator{QLocale(QString::fromStdString(language))};
    std::ranges::stable_sort(keyed, [&](const auto& a, const auto& b) {
        if (a.first.owned != b.first.owned)
            return !a.first.owned;
        if (const int byType = collator.compare(a.first.type, b.first.type); byType != 0)
            return byType < 0;
        return a.first.price < b.first.price;
    });
    std::vector<GoodsPtr> ordered;
    ordered.reserve(goods.size());
    for (auto& [key, good] : keyed)
        ordered.push_back(std::move(good));
    ordered.insert(ordered.end(), typed, goods.end());
    return ordered;
}

std::vector<GoodsPtr> KeepPlaces(std::vector<GoodsPtr> ordered, const std::vector<std::string>& shown)
{
    // Looked up once per good: the sort asks for places many times over.
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t place = 0; place < shown.size(); ++place)
        places.try_emplace(shown[place], place);
    std::vector<std::pair<std::size_t, GoodsPtr>> placed;
    placed.reserve(ordered.size());
    for (GoodsPtr& good : ordered) {
        const auto found = places.find(good->UUID());
        placed.emplace_back(found == places.end() ? shown.size() : found->second, std::move(good));
    }
    std::ranges::stable_sort(placed, std::less{}, &std::pair<std::size_t, GoodsPtr>::first);
    for (std::size_t at = 0; at < placed.size(); ++at)
        ordered[at] = std::move(placed[at].second);
    return ordered;
}

std::string CommissionText(const std::string& commissionLine, double commission)
{
    return fmt::format("+{} {:.15g}% *", commissionLine, commission * 100);
}

} // namespace orbisk::GoodsOrder
