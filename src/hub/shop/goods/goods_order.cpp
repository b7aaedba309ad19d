#include "hub/shop/goods/goods_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <fmt/format.h>
#include <tuple>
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
        std::size_t type;
        int price;
    };
    // Thousands of goods share a few kinds: each kind is collated once, and the goods are sorted by its rank, kinds
    // that the language counts as equal sharing one.
    std::vector<std::string> kinds;
    for (auto good = goods.begin(); good != typed; ++good)
        kinds.push_back((*good)->Payload()->Userdata()[TYPE_KEY]);
    std::ranges::sort(kinds);
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    // Not the process's locale, which may well be "C" and sort by bytes.
    const QCollator collator{QLocale(QString::fromStdString(language))};
    std::vector<std::pair<QString, std::size_t>> collated;
    collated.reserve(kinds.size());
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        collated.emplace_back(QString::fromStdString(kinds[kind]), kind);
    std::ranges::stable_sort(collated,
                             [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    std::vector<std::size_t> rankOf(kinds.size());
    for (std::size_t at = 0, rank = 0; at < collated.size(); ++at) {
        if (at > 0 && collator.compare(collated[at - 1].first, collated[at].first) != 0)
            ++rank;
        rankOf[collated[at].second] = rank;
    }
    std::vector<std::pair<Key, GoodsPtr>> keyed;
    for (auto good = goods.begin(); good != typed; ++good) {
        const auto& payload = *(*good)->Payload();
        const auto kind = std::ranges::lower_bound(kinds, payload.Userdata()[TYPE_KEY]) - kinds.begin();
        keyed.push_back({{isOwned(payload), rankOf[kind], payload.Price().Value()}, *good});
    }
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) {
        return std::tie(a.first.owned, a.first.type, a.first.price) <
               std::tie(b.first.owned, b.first.type, b.first.price);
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
