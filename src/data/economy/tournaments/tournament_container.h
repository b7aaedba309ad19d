#pragma once

#include "core/containers/json_container.h"
#include "core/service/constants.h"
#include "data/economy/tournaments/tournament_payload.h"
#include "platform/identity/guid.h"

namespace orbisk::qel3 {

namespace TournamentTableHelper {

/// The tournament that an application plays while no other runs; the empty GUID for one that has none.
Guid GetDefaultGuid(std::string_view techName = Constants::TECH_NAME);

} // namespace TournamentTableHelper

class TournamentContainer : public JsonContainer<TournamentPayload> {
public:
    using Ptr = std::shared_ptr<TournamentContainer>;

    /// Throws FormatError if the container's uuid is no GUID.
    Guid Uuid() const { return Guid::Parse(UUID()); }
    /// Whether it is the default tournament of that application.
    bool IsDefault(std::string_view techName = Constants::TECH_NAME) const;
};

} // namespace orbisk::qel3
