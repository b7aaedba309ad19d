#pragma once

#include "data/catalogue/games/games.h"

namespace orbisk::qel3 {

/// The catalogue that is built into the application.
class GamesOffline : public DataItem<IGames>, public virtual IGames, public VersionedValue {
public:
    std::vector<GamePtr> Containers() const override { return Checked(m_games); }

    /// Appends the built-in entries of one owner, and leaves the ready flag alone.
    void LoadSingleGameDescription(const GameDescriptionsSet& set);

protected:
    void DoLoad() override;
    void MapFields(const JsonFields& fields) override { fields.Required("content", m_content); }

private:
    void AddBuiltIn(const std::optional<std::string>& technicalName);

    std::vector<GamePtr> m_games;
    std::vector<GameDescriptionsSet> m_content;
};

} // namespace orbisk::qel3
