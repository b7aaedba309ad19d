#pragma once

#include <optional>
#include <string>

namespace orbisk::qel3 {

class SessionData;

/// The way back from a game to the schoolbook that started it.
struct BookInteractionsHelper {
    /// The session that this process was started with.
    static const SessionData& GetSessionData();

    /// Starts the application that wrote `sessionData`, tells it the points earned in its exercise, and ends this one.
    /// Does nothing unless this process was given a start parameter. Without `maxPoints` the book gets its own figure
    /// back, and without `techName` the sender is this application. True if the book was started.
    static bool GetBackToBook(const SessionData& sessionData, int points, std::optional<int> maxPoints = {},
                              const std::string& techName = {});
};

} // namespace orbisk::qel3
