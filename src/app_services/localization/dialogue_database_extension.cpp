/*
 * Finds a text by scanning the entries of one database directly, without a cached table or any
 * narrowing of the language. A missing or ambiguous match ends in an exception that names the key
 * and the language.
 */
#include "app_services/localization/dialogue_database_extension.h"

#include "platform/errors.h"

namespace orbisk::DialogueDatabaseExtension {

std::optional<std::string> GetLocalizedStringDirectly(const DialogueDatabase& database, std::string_view key,
                                                      std::string_view languageCode)
{
    // Matches are gathered rather than stopping at the first, so that one title used in two
    // conversations is noticed and counted in the error.
    std::vector<const DialogueEntry*> entries;
    for (const Conversation& conversation : database.Conversations) {
        for (const DialogueEntry& entry : conversation.Entries) {
            if (entry.Title == key)
                entries.push_back(&entry);
        }
    }

    const std::string wanted = fmt::format("found for '{}' in language '{}'", key, languageCode);
    if (entries.size() > 1)
        throw InvalidOperationError(fmt::format("{}DUPLICATE entries {}", entries.size(), wanted));
    if (entries.empty())
        throw KeyNotFoundError("Entry NOT FOUND " + wanted);
    const DialogueField* field = entries.front()->FindSingleField(languageCode);
    if (!field)
        throw KeyNotFoundError("Language field NOT FOUND " + wanted);
    return field->Value;
}

} // namespace orbisk::DialogueDatabaseExtension
