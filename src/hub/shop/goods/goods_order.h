#pragma once

#include "data/economy/shop/purchaser.h"

#include <QCollator>
#include <functional>
#include <map>

/// How the shop picks and orders its goods. Pure functions over the catalogue, so that the rules can be read and tested
/// apart from the screen.
namespace orbisk::GoodsOrder {

using GoodsPtr = qel3::Purchaser::GoodsPtr;
using IsOwned = std::function<bool(const qel3::GoodsPayload&)>;

inline constexpr char TYPE_KEY[] = "type";
inline constexpr char ITEM_KEY[] = "item_uuid";

/// A school with its own currency sees only goods in that currency; every other pupil sees all others.
std::vector<GoodsPtr> ByCurrency(std::vector<GoodsPtr> goods, bool schFound);
/// Drops goods whose kind names crystals: they are sold elsewhere.
std::vector<GoodsPtr> ShopFilter(std::vector<GoodsPtr> goods);
/// Goods with a kind first, the not owned before the owned, then by kind in the order of `language` (such as "uk"),
/// then by price; the goods without a kind follow as they came. Stable throughout.
std::vector<GoodsPtr> ShopOrder(std::vector<GoodsPtr> goods, const IsOwned& isOwned, const std::string& language);

/// A good of a list built up as the goods arrive, with what the shop's order sorts it by.
struct Placed {
    GoodsPtr good;
    bool owned = false;
    bool typed = false;
    /// Into the kinds that the order has met, in the order it met them.
    std::size_t kind = 0;
    int price = 0;
};

/// The shop's order built up page by page while a load runs: each page's goods are sorted on their own and merged into
/// the list already built, which costs the page and one pass over the list, rather than a sort of every good so far.
/// The list is the same as `ShopOrder` gives for all the goods merged, in the order they arrived.
class ArrivingOrder {
public:
    explicit ArrivingOrder(const std::string& language);

    /// `arrived` came after every good merged before.
    void Merge(std::vector<Placed>& listed, const std::vector<GoodsPtr>& arrived, const IsOwned& isOwned);
    /// How many goods have had their place worked out: each once.
    std::size_t GoodsPlaced() const { return m_goodsPlaced; }

private:
    bool Before(const Placed& a, const Placed& b) const;
    std::size_t KindOf(const std::string& kind);
    void RankKinds();

    QCollator m_collator;
    std::vector<std::string> m_kinds;
    std::map<std::string, std::size_t, std::less<>> m_kindAt;
    std::vector<std::size_t> m_rankOf;
    std::size_t m_goodsPlaced = 0;
};

/// `ordered` with the goods of `shown` (uuids) first, where they were; the others follow in their order. So that a
/// purchase, which makes a good owned, does not move the rows under the pupil's finger.
std::vector<GoodsPtr> KeepPlaces(std::vector<GoodsPtr> ordered, const std::vector<std::string>& shown);

/// "+{commission line} {commission x 100}% *", with the percentage written as briefly as 15 digits allow.
std::string CommissionText(const std::string& commissionLine, double commission);

} // namespace orbisk::GoodsOrder
