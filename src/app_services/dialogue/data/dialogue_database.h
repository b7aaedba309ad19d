#pragma once

#include "platform/json/json.h"

#include <memory>
#include <vector>

// Texts and conversations as plain data. Everything keeps its stored order, and titles need not be unique.

namespace orbisk {

enum class FieldType { Text, Number, Boolean };

struct DialogueField {
    std::string Title;
    /// A boolean is "True" or "False".
    std::optional<std::string> Value;
    FieldType Type = FieldType::Text;
};

struct DialogueEntry {
    std::string Title;
    std::vector<DialogueField> Fields;

    /// The first field of that title; null without any.
    const DialogueField* FindField(std::string_view title) const;
    /// The same, but throws `InvalidOperationError` if there are several.
    const DialogueField* FindSingleField(std::string_view title) const;
};

struct Conversation {
    std::string Title;
    std::vector<DialogueEntry> Entries;

    const DialogueEntry* FindEntry(std::string_view title) const;
};

struct DialogueDatabase {
    /// The packaged database `databases/<name>.json`, which is read once and then shared; null if there is none.
    static std::shared_ptr<const DialogueDatabase> Load(const std::string& name);

    /// Reads `[{"title", "entries": [{"title", "fields": [{"title", "value"?, "type"?}]}]}]`.
    static DialogueDatabase FromJson(const Json& json);

    std::vector<Conversation> Conversations;

    const Conversation* FindConversation(std::string_view title) const;
};

} // namespace orbisk
