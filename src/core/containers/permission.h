#pragma once

#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

/// Who may see and change a container. Helper converts it to and from its wire text.
enum class Permission : int {
    Undefined = 0,
    Public = 1,
    Private = 2,
    PublicServerSideOnly = 3,
    PrivateServerSideOnly = 4,
};
ORBISK_ENUM_NAMES(Permission, Undefined, Public, Private, PublicServerSideOnly, PrivateServerSideOnly);

} // namespace orbisk::qel3
