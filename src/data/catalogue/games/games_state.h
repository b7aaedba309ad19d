/*
 * Answers catalogue queries from the side `Freshest` picks: the online list once its cache has
 * been read, otherwise the current side.
 */
#pragma once

#include "data/catalogue/games/games.h"
#include "data/catalogue/general/cached_list_state.h"

namespace orbisk::qel3 {

class GamesState : public CachedListState<IGames>, public virtual IGames {
public:
    GamesState();

    std::vector<GamePtr> Containers() const override { return Freshest().Containers(); }
    std::shared_ptr<GameDescriptionData> Item(std::string_view technicalName) const override
    {
        return Freshest().Item(technicalName);
    }
    // Goes to the online side, whichever one is current.
    void RevalidateWith(const CachingToolsSet& toolSet) override { Online().RevalidateWith(toolSet); }
};

} // namespace orbisk::qel3
