#pragma once

#include "app_services/dialogue/data/dialogue_database.h"

#include <string>
#include <vector>

// What a running conversation shows: the line being spoken, and the replies that the player may choose.

namespace orbisk {

/// The names of the fields that the dialogue runner reads from its entries.
namespace DialogueFields {
inline constexpr std::string_view Actor = "Actor";
inline constexpr std::string_view Links = "Links";
inline constexpr std::string_view Condition = "Condition";
inline constexpr std::string_view Assign = "Assign";
/// The reply's text on the menu, "Menu uk" and so on per language; the line's own text when absent.
inline constexpr std::string_view Menu = "Menu";
/// The speaker that stands for the player.
inline constexpr std::string_view Player = "Player";
} // namespace DialogueFields

struct Subtitle {
    const DialogueEntry* dialogueEntry = nullptr;
    std::string speaker;
    bool isPlayer = false;
    /// In the language of the runner.
    std::string text;
};

struct DialogueResponse {
    const DialogueEntry* destinationEntry = nullptr;
    std::string conditionText;
    /// The menu text as written, in the runner's language, and the default of the entry.
    std::string menuText;
    std::string localizedMenuText;
    std::string defaultMenuText;
    bool enabled = true;
};

struct ConversationState {
    Subtitle subtitle;
    /// Only the replies whose conditions hold, in the order of the links.
    std::vector<DialogueResponse> pcResponses;

    bool HasPCResponses() const { return !pcResponses.empty(); }
};

} // namespace orbisk
