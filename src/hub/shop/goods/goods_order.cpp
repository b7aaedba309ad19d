/*
 * Filters and sorts the shop's goods, either as a whole list or page by page. ShopOrder and
 * ArrivingOrder follow the same order: goods with a kind first, those not owned before the owned,
 * then by the kind's rank in the language, then by price; goods without a kind come last, as they
 * arrived. ArrivingOrder remembers the kinds between calls, so the list given to Merge must be one
 * that the same object has sorted. KeepPlaces then lets goods already on screen stay where they
 * are.
 */
#include "hub/shop/goods/goods_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <fmt/format.h>
#include <tuple>
#include <unordered_map>

namespace orbisk::GoodsOrder {

using qel3::CurrencyInfo;

// Keeps the goods priced in SCH_KEY if schFound is true, and all the others if it is false.
// Calling it once with each value splits a list in two without overlap, each part in its former
// order.
std::vector<GoodsPtr> ByCurrency(std::vector<GoodsPtr> goods, bool schFound)
{
    std::erase_if(goods, [&](const GoodsPtr& good) {
        return (good->Payload()->Price().Currency().ToString() == CurrencyInfo::SCH_KEY) != schFound;
    });
    return goods;
}

std::vector<GoodsPtr> ShopFilter(std::vector<GoodsPtr> goods)
{
    // Drops goods whose kind contains "DMD" anywhere in its text. Goods without a kind stay; the
    // key is checked first, before its value is read.
    std::erase_if(goods, [](const GoodsPtr& good) {
        const auto& userdata = good->Payload()->Userdata();
        return userdata.ContainsKey(TYPE_KEY) && userdata[TYPE_KEY].find("DMD") != std::string::npos;
    });
    return goods;
}

std::vector<GoodsPtr> ShopOrder(std::vector<GoodsPtr> goods, const IsOwned& isOwned, const std::string& language)
{
    // Stable, so that the goods without a kind, from `typed` on, keep their incoming order.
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
    // Sorted by bytes only to remove duplicates and to let lower_bound find a kind below. The
    // language's order comes from rankOf, which is indexed by position in this list. If the kinds
    // are "Zoo" and "apple", and the language puts apple first, rankOf is {1, 0}.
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
        // Always an exact hit, as the list was collected from these same goods.
        const auto kind = std::ranges::lower_bound(kinds, payload.Userdata()[TYPE_KEY]) - kinds.begin();
        // isOwned is asked once per good here, not once per comparison in the sort.
        keyed.push_back({{isOwned(payload), rankOf[kind], payload.Price().Value()}, *good});
    }
    // false sorts before true, so goods not yet owned lead. Goods equal in all three keep their
    // incoming order.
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

// Goods listed in `shown` return to their places there, and new ones follow in the order given.
// With ordered A, B, C, D and shown C, A, the places are A 1, B 2, C 0, D 2, and the result is C,
// A, B, D. A shown uuid without a good leaves no gap.
std::vector<GoodsPtr> KeepPlaces(std::vector<GoodsPtr> ordered, const std::vector<std::string>& shown)
{
    // Looked up once per good: the sort asks for places many times over.
    std::unordered_map<std::string_view, std::size_t> places;
    // The keys are views into `shown`, which outlives the map. For a uuid listed twice, the first
    // place counts.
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

ArrivingOrder::ArrivingOrder(const std::string& language) : m_collator(QLocale(QString::fromStdString(language))) {}

// Sorts only the arrived goods and merges them into the list in one pass, instead of sorting
// everything again for each page. isOwned is asked for the arrived goods alone; those already
// listed keep the answer they were placed with.
void ArrivingOrder::Merge(std::vector<Placed>& listed, const std::vector<GoodsPtr>& arrived, const IsOwned& isOwned)
{
    const std::size_t kinds = m_kinds.size();
    std::vector<Placed> placed;
    placed.reserve(arrived.size());
    for (const GoodsPtr& good : arrived) {
        const auto& payload = *good->Payload();
        const auto& userdata = payload.Userdata();
        const bool typed = userdata.ContainsKey(TYPE_KEY);
        // The kind is stored as an index into m_kinds, not as a rank, so goods already listed need
        // no change when the ranks move. The 0 for a good without a kind is never looked up,
        // because Before returns earlier.
        placed.push_back({.good = good,
                          .owned = isOwned(payload),
                          .typed = typed,
                          .kind = typed ? KindOf(userdata[TYPE_KEY]) : 0,
                          .price = payload.Price().Value()});
    }
    m_goodsPlaced += placed.size();
    // A new kind takes its rank among the others without changing how they stand to one another: the list keeps its
    // order.
    if (m_kinds.size() != kinds)
        RankKinds();
    const auto before = [this](const Placed& a, const Placed& b) { return Before(a, b); };
    std::ranges::stable_sort(placed, before);
    // On a tie the list's goods, which came first, stay first.
    std::vector<Placed> merged;
    merged.reserve(listed.size() + placed.size());
    std::ranges::merge(std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()),
                       std::make_move_iterator(placed.begin()), std::make_move_iterator(placed.end()),
                       std::back_inserter(merged), before);
    listed = std::move(merged);
}

bool ArrivingOrder::Before(const Placed& a, const Placed& b) const
{
    // The goods without a kind follow the others as they came.
    if (a.typed != b.typed)
        return a.typed;
    // Two goods without a kind count as equal, which lets the stable sort and the merge keep them
    // in order of arrival.
    if (!a.typed)
        return false;
    return std::tuple(a.owned, m_rankOf[a.kind], a.price) < std::tuple(b.owned, m_rankOf[b.kind], b.price);
}

// Gives a kind its index, adding it on first sight. The index is the size of m_kinds before the
// push and so the new element's position; it never changes afterwards.
std::size_t ArrivingOrder::KindOf(const std::string& kind)
{
    const auto [at, added] = m_kindAt.try_emplace(kind, m_kinds.size());
    if (added)
        m_kinds.push_back(kind);
    return at->second;
}

// Rebuilds every rank from scratch while the indices stay. If "pen" has index 0 and "cap" then
// arrives as index 1, byName becomes {1, 0} and m_rankOf {1, 0}: goods of kind 0 now sort after
// those of kind 1.
void ArrivingOrder::RankKinds()
{
    // Kinds that the language counts as equal share a rank.
    std::vector<std::size_t> byName(m_kinds.size());
    for (std::size_t kind = 0; kind < byName.size(); ++kind)
        byName[kind] = kind;
    const auto compare = [this](std::size_t a, std::size_t b) {
        return m_collator.compare(QString::fromStdString(m_kinds[a]), QString::fromStdString(m_kinds[b]));
    };
    std::ranges::stable_sort(byName, [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
    m_rankOf.assign(m_kinds.size(), 0);
    for (std::size_t at = 0, rank = 0; at < byName.size(); ++at) {
        if (at > 0 && compare(byName[at - 1], byName[at]) != 0)
            ++rank;
        m_rankOf[byName[at]] = rank;
    }
}

std::string CommissionText(const std::string& commissionLine, double commission)
{
    // The commission is a fraction: 0.125 gives 12.5%. Fifteen significant digits hide the
    // rounding of the product, so 0.07, which multiplies to 7.000000000000001, shows as 7%.
    return fmt::format("+{} {:.15g}% *", commissionLine, commission * 100);
}

} // namespace orbisk::GoodsOrder
