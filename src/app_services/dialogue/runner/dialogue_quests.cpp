/*
 * Copies the quests out of the database's "Quests" conversation into a list looked up by title;
 * completing a quest changes this copy alone, and a new Load puts each quest back to its authored
 * state.
 */
#include "app_services/dialogue/runner/dialogue_quests.h"

#include <algorithm>

namespace orbisk {

void DialogueQuests::Load(const DialogueDatabase& database)
{
    m_quests.clear();
    if (const Conversation* quests = database.FindConversation("Quests")) {
        for (const DialogueEntry& entry : quests->Entries) {
            Quest quest{entry.Title, entry.Fields};
            // A quest without a "State", or with one that has no value, stays "active".
            if (const DialogueField* state = entry.FindField("State"); state && state->Value)
                quest.state = *state->Value;
            m_quests.push_back(std::move(quest));
        }
    }
}

std::optional<std::string> DialogueQuests::GetQuestField(std::string_view questTitle, std::string_view fieldName) const
{
    const auto quest = std::ranges::find(m_quests, questTitle, &Quest::title);
    if (quest == m_quests.end())
        return std::nullopt;
    const auto field = std::ranges::find(quest->fields, fieldName, &DialogueField::Title);
    return field != quest->fields.end() ? field->Value : std::nullopt;
}

// Only `state` changes: GetQuestField still gives the "State" field as it was loaded, so ask
// StateOf for progress. Quests that share the title are all marked.
void DialogueQuests::CompleteQuest(std::string_view questTitle)
{
    for (Quest& quest : m_quests) {
        if (quest.title == questTitle)
            quest.state = "success";
    }
}

std::string DialogueQuests::StateOf(std::string_view questTitle) const
{
    const auto quest = std::ranges::find(m_quests, questTitle, &Quest::title);
    return quest != m_quests.end() ? quest->state : std::string();
}

} // namespace orbisk
