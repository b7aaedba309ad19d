#pragma once

#include <array>
#include <string>
#include <vector>

// Where the replies of a menu go on the reply wheel: bottom left "bl", top left "tl", top centre "tc", top right "tr"
// and bottom right "br", with a lone reply of a side centred on it.

namespace orbisk {

/// One wheel slot, that of reply i and of button i.
struct PosInfo {
    bool HasButton = false;
    /// A reply's "ReplyOrder": a positive number, else 1000.
    float SoftOrder = 1000;
    /// Its "OverrideReplyPosition", lower-cased, with "t" read as "tc"; "!" forces it.
    std::string HardPos;
    std::string FinalPosition;
};

using WheelPositions = std::array<PosInfo, 5>;

/// The sample that a button moves to.
enum class WheelPlace { None, TopCentral, BottomLeft, CentralLeft, TopLeft, BottomRight, CentralRight, TopRight };

/// The order of a reply from the text of its "ReplyOrder" field.
float ParseReplyOrder(const std::string* value, bool* failed = nullptr);
/// The code of an "OverrideReplyPosition" value; throws `std::invalid_argument` for one that is not accepted.
std::string ParseReplyPosition(const std::string& value);

/// Gives each record with a button its slot text. `warnings` receives what could not be placed well.
void TryPrioritise(WheelPositions& positions, std::vector<std::string>* warnings = nullptr);
/// The sample of record `index` after `TryPrioritise`.
WheelPlace PlaceOf(const WheelPositions& positions, std::size_t index);

} // namespace orbisk
