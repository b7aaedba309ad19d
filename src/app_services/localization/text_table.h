#pragma once

#include "app_services/options/supported_languages.h"

#include <memory>

namespace orbisk {

struct DialogueDatabase;
struct DialogueEntry;

/// The entries of some dialogue databases by title, each a row of texts by language. It refers to the entries rather
/// than copying their texts, and holds the databases for as long as it does, so every language stays at hand.
class TextTable {
public:
    struct Summary {
        /// How many rows there are, how many texts each language has, and what the first incomplete language lacks.
        std::string text;
        bool isIncomplete = false;
    };

    TextTable() = default;
    /// The first entry of a title wins. Throws `InvalidOperationError` if an entry has two fields of one language.
    explicit TextTable(std::vector<std::shared_ptr<const DialogueDatabase>> databases);

    bool IsEmpty() const { return m_rows.empty(); }
    /// The row of that key, or null.
    const DialogueEntry* Find(std::string_view key) const;
    /// The row's text in that language; absent where the entry has no such field, or the field no value.
    static std::optional<std::string> TextOf(const DialogueEntry& row, SupportedLanguages language);
    Summary Summarize() const;

private:
    std::vector<std::shared_ptr<const DialogueDatabase>> m_databases;
    /// In the databases' order.
    std::vector<const DialogueEntry*> m_rows;
    /// Indices into `m_rows`, in the order of their keys.
    std::vector<std::uint32_t> m_byKey;
};

} // namespace orbisk
