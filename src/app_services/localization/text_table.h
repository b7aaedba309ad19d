#pragma once

#include "app_services/options/supported_languages.h"

#include <array>
#include <map>

namespace orbisk {

struct Conversation;

/// The entries of some conversations as rows of texts, by key.
class TextTable {
public:
    struct Row {
        std::string key;
        /// By language; absent where the entry has no such field.
        std::array<std::optional<std::string>, LANGUAGE_COUNT> texts;
    };

    struct Summary {
        /// How many rows there are, how many texts each language has, and what the first incomplete language lacks.
        std::string text;
        bool isIncomplete = false;
    };

    TextTable() = default;
    /// The first entry of a title wins. Throws `InvalidOperationError` if an entry has two fields of one language.
    explicit TextTable(const std::vector<const Conversation*>& conversations);

    const std::vector<Row>& Rows() const { return m_rows; }
    const Row* Find(std::string_view key) const;
    Summary Summarize() const;

private:
    std::vector<Row> m_rows;
    std::map<std::string, std::size_t, std::less<>> m_rowOfKey;
};

} // namespace orbisk
