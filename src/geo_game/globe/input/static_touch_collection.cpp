/*
 * Matches touches to slots by finger id; a slot whose finger is gone takes one that no slot
 * follows, or empties.
 */
#include "geo_game/globe/input/static_touch_collection.h"

#include <algorithm>

namespace orbisk {

void StaticTouchCollection::UpdateTouches(std::span<const GlobeTouch> touches)
{
    const auto follows = [](const StaticTouch& slot, const GlobeTouch& touch) {
        return slot.CurrentTouch && slot.CurrentTouch->FingerId == touch.FingerId;
    };
    const auto isFree = [&](const GlobeTouch& touch) {
        // Later slots count too, with their fingers of the last frame. If the slots hold 5 and 7
        // and the touches are now 7 and 9, the first takes 9.
        return std::ranges::none_of(m_touches, [&](const StaticTouch& slot) { return follows(slot, touch); });
    };

    for (StaticTouch& slot : m_touches) {
        const auto own = std::ranges::find_if(touches, [&](const GlobeTouch& touch) { return follows(slot, touch); });
        if (own != touches.end())
            slot = {*own, false};
        else if (const auto free = std::ranges::find_if(touches, isFree); free != touches.end())
            slot = {*free, true};
        else
            slot.CurrentTouch.reset();
    }
}

} // namespace orbisk
