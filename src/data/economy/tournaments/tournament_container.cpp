/*
 * Looks up an application's default tournament in a fixed table and compares GUIDs with it.
 */
#include "data/economy/tournaments/tournament_container.h"

namespace orbisk::qel3 {

Guid TournamentTableHelper::GetDefaultGuid(std::string_view techName)
{
    static constexpr std::pair<std::string_view, std::string_view> DEFAULT_TOURNAMENT_GUIDS[] = {
        {"tumble_owl", "b0e17981df3e4e78bde2133a08cc90e9"},
    };
    for (const auto& [application, guid] : DEFAULT_TOURNAMENT_GUIDS) {
        if (application == techName)
            return Guid::Parse(guid);
    }
    return {};
}

bool TournamentContainer::IsDefault(std::string_view techName) const
{
    const Guid defaultGuid = TournamentTableHelper::GetDefaultGuid(techName);
    // The empty GUID is ruled out first, so without a default the container's uuid is not even
    // parsed and cannot throw.
    return !defaultGuid.IsEmpty() && Uuid() == defaultGuid;
}

} // namespace orbisk::qel3
