#pragma once

#include "app_services/dialogue/data/dialogue_database.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbisk {

/// The quests of a dialogue database: the entries of its conversation "Quests", each a quest titled by its name, with
/// fields such as "State", "Description uk" or "QUI_CounterIcon1".
class DialogueQuests {
public:
    struct Quest {
        std::string title;
        std::vector<DialogueField> fields;
        std::string state = "active";
    };

    void Load(const DialogueDatabase& database);

    const std::vector<Quest>& All() const { return m_quests; }
    /// The value of the quest's first field of that name; none without the quest, the field or a value.
    std::optional<std::string> GetQuestField(std::string_view questTitle, std::string_view fieldName) const;
    /// Marks the quest as done; nothing for an unknown quest.
    void CompleteQuest(std::string_view questTitle);
    std::string StateOf(std::string_view questTitle) const;

private:
    std::vector<Quest> m_quests;
};

} // namespace orbisk
