#pragma once

#include "data/economy/shop/purchaser.h"

#include <functional>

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

/// `ordered` with the goods of `shown` (uuids) first, where they were; the others follow in their order. So that a
/// purchase, which makes a good owned, does not move the rows under the pupil's finger.
std::vector<GoodsPtr> KeepPlaces(std::vector<GoodsPtr> ordered, const std::vector<std::string>& shown);

/// "+{commission line} {commission x 100}% *", with the percentage written as briefly as 15 digits allow.
std::string CommissionText(const std::string& commissionLine, double commission);

} // namespace orbisk::GoodsOrder
