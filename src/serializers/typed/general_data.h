#pragma once

// The typed model's general data. These are apart from the live general data of the service's other tiers.

#include <cstdint>
#include <memory>

namespace orbisk::qel3v::general_data {

/// The schools of the general data; it has no members yet. One per runtime scope: `Instance()`.
class Vellacads {
public:
    static Vellacads& Instance();
};

class GeneralData {
public:
    static GeneralData& Instance();

    /// Taken when the general data is made.
    Vellacads& vellacads = Vellacads::Instance();
    std::int32_t volume = 0;
};

struct Usage {};

} // namespace orbisk::qel3v::general_data
