/*
 * Turns the order and position wishes of up to five replies into slot texts, and those into the
 * sample that each button moves to. TryPrioritise works in passes that fill only records still
 * without a slot: the wishes of each side, the first wish for the top, a balanced spread of the
 * rest, and a sweep over free slots. The passes communicate through the WheelPositions array,
 * whose FinalPosition texts also show which slots are taken. PlaceOf reads the finished array, so
 * TryPrioritise must run first.
 */
#include "app_services/dialogue/wheel/wheel_layout.h"

#include "platform/text/number_text.h"
#include "platform/text/unicode.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace orbisk {
namespace {

constexpr std::array<std::string_view, 5> WHEEL_ORDER = {"bl", "tl", "tc", "tr", "br"};
constexpr std::array<std::string_view, 13> ACCEPTED = {"tc", "tc!", "bl", "bl!", "l",   "tl", "tl!",
                                                       "tr", "tr!", "r",  "br",  "br!", ""};

// Matches by substring, so "l" finds "bl", "tl!" and "l" alike, while "tc" belongs to neither
// side.
bool Has(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Claims `target` for `mine` and reports whether it did. A record that has a slot keeps it, so
// later passes can offer slots to all records without moving those placed earlier.
bool TryFillFinal(WheelPositions& all, PosInfo& mine, std::string_view target)
{
    if (!mine.FinalPosition.empty())
        return false;
    // A slot held under its forced name still blocks the plain one.
    if (std::ranges::any_of(all, [&](const PosInfo& other) { return Has(other.FinalPosition, target); }))
        return false;
    mine.FinalPosition = std::string(target);
    return true;
}

bool TryFillMultipleFinal(WheelPositions& all, PosInfo& mine, std::initializer_list<std::string_view> targets)
{
    return std::ranges::any_of(targets, [&](std::string_view target) { return TryFillFinal(all, mine, target); });
}

/// Places the records of one side: `side` is "l" or "r", `top` and `bottom` its two slots.
void PlaceSide(WheelPositions& all, std::string_view side, std::string_view top, std::string_view bottom)
{
    std::vector<PosInfo*> records;
    for (PosInfo& record : all) {
        if (Has(record.HardPos, side))
            records.push_back(&record);
    }
    // Only the first forced reply of a side is forced: a second one would claim the same slot under its forced name.
    bool isForcedSeen = false;
    for (PosInfo* record : records) {
        if (!Has(record->HardPos, "!"))
            continue;
        if (isForcedSeen)
            std::erase(record->HardPos, '!');
        isForcedSeen = true;
    }
    // The forced reply goes first, while both slots of its side are still free, so it gets the
    // slot it names.
    if (const auto forced = std::ranges::find_if(records, [](PosInfo* r) { return Has(r->HardPos, "!"); });
        forced != records.end()) {
        PosInfo& record = **forced;
        if (Has(record.HardPos, "t"))
            TryFillFinal(all, record, top);
        else if (Has(record.HardPos, "b"))
            TryFillFinal(all, record, bottom);
        else
            TryFillMultipleFinal(all, record, {bottom, top});
    }
    // Named slots come next, with the other slot of the same side as second choice. Three replies
    // that all ask for "bl" get "bl", "tl" and nothing; Spread places the third.
    for (PosInfo* record : records) {
        if (Has(record->HardPos, bottom))
            TryFillMultipleFinal(all, *record, {record->HardPos, bottom, top});
        else if (Has(record->HardPos, top))
            TryFillMultipleFinal(all, *record, {record->HardPos, top, bottom});
    }
    // Replies that name just the side take what is left, bottom before top.
    for (PosInfo* record : records)
        TryFillMultipleFinal(all, *record, {bottom, top});
}

// Gives indices so that callers can write into the array. The stable sort keeps replies of equal
// order, such as the default 1000, in array order.
std::vector<std::size_t> ByOrder(const WheelPositions& all, bool (*wanted)(const PosInfo&))
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (wanted(all[i]))
            indices.push_back(i);
    }
    std::ranges::stable_sort(indices, {}, [&](std::size_t i) { return all[i].SoftOrder; });
    return indices;
}

bool IsUnplaced(const PosInfo& record)
{
    return record.HasButton && record.FinalPosition.empty();
}

// Chooses slots for the unplaced replies by keeping the two sides balanced, and only then shares
// them out by reply order.
void Spread(WheelPositions& all, std::vector<std::string>* warnings)
{
    const std::vector<std::size_t> candidates = ByOrder(all, IsUnplaced);
    if (candidates.empty())
        return;
    const auto count = [&](std::string_view part) {
        return static_cast<int>(
            std::ranges::count_if(all, [&](const PosInfo& r) { return r.HasButton && Has(r.FinalPosition, part); }));
    };
    int left = 2 - count("l");
    int right = 2 - count("r");
    int top = count("tc") > 0 ? 0 : 1;
    std::vector<std::string> taken;
    for (const PosInfo& record : all) {
        if (record.HasButton && !record.FinalPosition.empty())
            taken.push_back(record.FinalPosition);
    }
    const auto isTaken = [&](std::string_view slot) { return std::ranges::find(taken, slot) != taken.end(); };
    const auto warn = [&](std::string text) {
        if (warnings)
            warnings->push_back(std::move(text));
    };
    std::vector<std::string> chosen;
    // Takes the first of the two slots that is free; when both are held it only warns, and one
    // reply is left for FallBack.
    const auto pick = [&](std::string_view first, std::string_view second, std::string_view failure) {
        const std::string_view slot = !isTaken(first) ? first : !isTaken(second) ? second : std::string_view();
        if (slot.empty())
            return warn(std::string(failure));
        chosen.emplace_back(slot);
        taken.emplace_back(slot);
    };
    const auto pickTop = [&] {
        if (isTaken("tc"))
            return warn("imposibu tc");
        chosen.emplace_back("tc");
        taken.emplace_back("tc");
    };
    // The side with more room goes first, level sides start on the left, and the top is kept for
    // the last reply if the sides are level then. On an empty wheel one reply gives "tc", two give
    // "bl" and "br", three add "tc", and four fill both sides.
    for (std::size_t n = 0; n < candidates.size(); ++n) {
        const bool isLast = n + 1 == candidates.size();
        if (left > right) {
            --left;
            pick("bl", "tl", "imposibu l");
        } else if (right > left) {
            --right;
            pick("br", "tr", "imposibu r");
        } else if (isLast && top >= 1) {
            pickTop();
        } else if (left >= 1) {
            --left;
            pick("bl", "tl", "imposibu l");
        } else if (top >= 1) {
            --top;
            pickTop();
        } else {
            warn("Is this possible?");
        }
    }
    // The order of choice is not the wheel's: three replies choose "bl", "br", "tc", which become
    // "bl", "tc", "br" here, so the reply with the lowest order gets "bl" and the one with the
    // highest "br".
    std::vector<std::string_view> ordered;
    for (const std::string_view slot : WHEEL_ORDER) {
        if (std::ranges::find(chosen, slot) != chosen.end())
            ordered.push_back(slot);
    }
    for (std::size_t n = 0; n < candidates.size() && n < ordered.size(); ++n)
        all[candidates[n]].FinalPosition = std::string(ordered[n]);
}

void FallBack(WheelPositions& all, std::vector<std::string>* warnings)
{
    for (const std::size_t index : ByOrder(all, IsUnplaced)) {
        if (warnings)
            warnings->push_back("Trying to finally order " + std::to_string(index));
        for (const std::string_view slot : WHEEL_ORDER) {
            if (TryFillFinal(all, all[index], slot))
                break;
        }
    }
}

} // namespace

// A missing or unreadable value sorts as 1000, as do zero and negative numbers, but only
// unreadable text sets `failed`: "-1" gives 1000 without a failure.
float ParseReplyOrder(const std::string* value, bool* failed)
{
    if (failed)
        *failed = false;
    if (!value)
        return 1000;
    const std::optional<double> number = TryParseNumber<double>(*value);
    if (!number) {
        if (failed)
            *failed = true;
        return 1000;
    }
    return *number > 0 ? static_cast<float>(*number) : 1000;
}

std::string ParseReplyPosition(const std::string& value)
{
    std::string code = ToLower(value);
    if (code == "t" || code == "t!")
        code = "tc";
    if (std::ranges::find(ACCEPTED, code) == ACCEPTED.end())
        throw std::invalid_argument("Unacceptable OverrideReplyPosition value: " + code);
    return code;
}

// Earlier results are cleared, so the same array can be laid out again. The order of the steps
// sets their priority: side wishes, the top wish, then reply order.
void TryPrioritise(WheelPositions& positions, std::vector<std::string>* warnings)
{
    for (PosInfo& record : positions)
        record.FinalPosition.clear();
    PlaceSide(positions, "l", "tl", "bl");
    PlaceSide(positions, "r", "tr", "br");
    // Only the first wish for the top is met; later ones are spread like replies without a wish.
    if (const auto first = std::ranges::find_if(positions, [](const PosInfo& r) { return Has(r.HardPos, "tc"); });
        first != positions.end())
        TryFillFinal(positions, *first, "tc");
    Spread(positions, warnings);
    FallBack(positions, warnings);
}

WheelPlace PlaceOf(const WheelPositions& positions, std::size_t index)
{
    const PosInfo& record = positions[index];
    const std::string& slot = record.FinalPosition;
    if (slot.empty())
        return WheelPlace::None;
    WheelPlace place = WheelPlace::None;
    if (slot == "tc")
        place = WheelPlace::TopCentral;
    if (Has(slot, "bl"))
        place = WheelPlace::BottomLeft;
    else if (Has(slot, "tl"))
        place = WheelPlace::TopLeft;
    if (Has(slot, "br"))
        place = WheelPlace::BottomRight;
    else if (Has(slot, "tr"))
        place = WheelPlace::TopRight;
    // A side's only reply is centred on it unless its code is forced: a single "bl" gives
    // CentralLeft, a single "bl!" stays BottomLeft.
    const auto lonely = [&](std::string_view side) {
        return std::ranges::count_if(
                   positions, [&](const PosInfo& r) { return r.HasButton && Has(r.FinalPosition, side); }) == 1 &&
               Has(slot, side) && !Has(record.HardPos, "!");
    };
    if (lonely("l"))
        place = WheelPlace::CentralLeft;
    if (lonely("r"))
        place = WheelPlace::CentralRight;
    return place;
}

} // namespace orbisk
