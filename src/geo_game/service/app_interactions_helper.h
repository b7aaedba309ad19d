#pragma once

#include "geo_game/round/continent_type.h"

#include <optional>
#include <string>

namespace orbisk {

namespace qel3 {
class GameToGameParameter;
}

/// The start parameter by which a schoolbook names the continent to play.
struct GameToGameParameterEx {
    static constexpr char QUINDEL_ACTION_VALUE[] = "quindel_continent";

    /// The first such entry's value; none without one.
    static std::optional<std::string> GetContinent(const qel3::GameToGameParameter& parameter);
};

/// What the game knows of the book that started it. It keeps no state: the start parameters are fixed for the life of
/// the process, and are read again each time.
struct AppInteractionsHelper {
    /// None when the game was not started by a book, or with a value that names no continent that can be played.
    static ContinentType BookContinent() { return TryToGetContinentFromSessionData(); }
    static ContinentType TryToGetContinentFromSessionData();
    /// A member's exact name or its number, of a continent that has a quiz; None otherwise.
    static ContinentType ParseContinent(std::string_view value);

    /// Started by a book, for somebody who is not signed in: nothing is loaded or stored.
    static bool IsGuestFromBook();
    /// Starts the book's round on its continent.
    static void PlayFromBook();
    /// The points that the book gets back.
    static int GetStarsForBook() { return -1; }
};

} // namespace orbisk
