/*
 * Gathers one dialogue entry's language fields into a map, with the entry's title as key and its
 * conversation's title as folder.
 */
#include "app_services/localization/localization_entry.h"

#include "platform/errors.h"

namespace orbisk {
namespace {

const Conversation& ConversationOf(const DialogueEntry& entry, const DialogueDatabase& database)
{
    // Entries are matched by address, so an equal copy of an entry is not found.
    for (const Conversation& conversation : database.Conversations) {
        if (std::ranges::any_of(conversation.Entries, [&](const DialogueEntry& each) { return &each == &entry; }))
            return conversation;
    }
    throw ArgumentError(fmt::format("The entry '{}' is not in the database", entry.Title));
}

} // namespace

LocalizationEntry::LocalizationEntry(const DialogueEntry& entry, const DialogueDatabase& database)
    : Key(entry.Title), FolderName(ConversationOf(entry, database).Title)
{
    // Fields whose title is no language code are passed over.
    for (const DialogueField& field : entry.Fields) {
        const auto language = FindLanguage(field.Title);
        if (language && !Entries.emplace(*language, field.Value).second)
            throw ArgumentError(fmt::format("The entry '{}' has two texts for '{}'", Key, field.Title));
    }
}

} // namespace orbisk
