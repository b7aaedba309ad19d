#pragma once

#include "core/loading/data_item_state.h"
#include "profile/user_data/named_items.h"

namespace orbisk::qel3 {

/// The user's own configuration of the character.
class CharacterConfig : public PublicTable<IJsonData, JsonDataContainer,
                                           Constants::USER_PUBLIC_DATA_CHARACTER_CONFIG_KEY, IfMissing::Fail> {
public:
    using PublicTable::PublicTable;

    Json Source() const override { return Value(); }

private:
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
};

/// The built-in configuration. It is always ready, so nobody waits for its load, which never ends.
class CharacterConfigOffline : public DataItem<IJsonData>, public virtual IJsonData {
public:
    static const char DEFAULT_CONFIG[];

    Json Source() const override { return Checked(m_defaultConfig); }
    bool IsReady() const override;

private:
    void DoLoad() override {}

    const Json m_defaultConfig = ParseJson(DEFAULT_CONFIG);
};

/// The user's configuration once it has loaded, and the built-in one until then or if it cannot be had.
class CharacterConfigState : public DataItemState<IJsonData>, public virtual IJsonData {
public:
    /// Serves the built-in one alone.
    CharacterConfigState();
    explicit CharacterConfigState(const std::string& username);

    Json Source() const override;
};

} // namespace orbisk::qel3
