#pragma once

#include "data/catalogue/games/game_description_data.h"
#include "hub/shell/content_type.h"

namespace orbisk {

/// The kind of catalogue entry that `Games` or `Books` lists.
constexpr qel3::GameDescriptionData::GameTypes GameTypeOf(ContentType type)
{
    using enum qel3::GameDescriptionData::GameTypes;
    return type == ContentType::Books ? Schoolbook : Game;
}

} // namespace orbisk
