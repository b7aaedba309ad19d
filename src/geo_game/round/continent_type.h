#pragma once

#include "platform/text/enum_names.h"

namespace orbisk {

/// A country has one real continent; `AllWorld` stands for all of them. The names are keys of texts and of saves.
enum class ContinentType {
    None = 0,
    Africa = 1,
    Europe = 2,
    Asia = 4,
    NorthAmerica = 8,
    SouthAmerica = 16,
    Australia = 64,
    AllWorld = 128,
    Antarctica = 256,
};
ORBISK_ENUM_NAMES(ContinentType, None, Africa, Europe, Asia, NorthAmerica, SouthAmerica, Australia, AllWorld,
                  Antarctica);

} // namespace orbisk
