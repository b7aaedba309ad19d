#include "app_services/localization/text_table.h"

#include "app_services/dialogue/data/dialogue_database.h"
#include "platform/text/strings.h"

namespace orbisk {
namespace {

/// The entry that a conversation begins with; it needs no texts.
constexpr std::string_view START = "START";
constexpr int MAX_LISTED_KEYS = 5;

TextTable::Row RowOf(const DialogueEntry& entry)
{
    TextTable::Row row{entry.Title};
    for (const auto& [code, number] : EnumTableOf(SupportedLanguages{}).Entries()) {
        if (const DialogueField* field = entry.FindSingleField(code))
            row.texts[number] = field->Value;
    }
    return row;
}

std::string ListKeysWithout(std::size_t language, const std::vector<TextTable::Row>& rows)
{
    std::string list;
    int count = 0;
    for (const TextTable::Row& row : rows) {
        if (row.key != START && IsNullOrEmpty(row.texts[language]) && ++count <= MAX_LISTED_KEYS)
            list += row.key + ", ";
    }
    return list;
}

} // namespace

TextTable::TextTable(const std::vector<const Conversation*>& conversations)
{
    for (const Conversation* conversation : conversations) {
        for (const DialogueEntry& entry : conversation->Entries) {
            Row row = RowOf(entry);
            if (m_rowOfKey.try_emplace(row.key, m_rows.size()).second)
                m_rows.push_back(std::move(row));
        }
    }
}

const TextTable::Row* TextTable::Find(std::string_view key) const
{
    const auto found = m_rowOfKey.find(key);
    return found != m_rowOfKey.end() ? &m_rows[found->second] : nullptr;
}

TextTable::Summary TextTable::Summarize() const
{
    const auto total = std::ssize(m_rows) - (!m_rows.empty() && m_rows.front().key == START ? 1 : 0);
    std::string counts = fmt::format("{} keys. Of them localized: ", m_rows.size());
    std::string gaps;
    for (const EnumTable::Entry& language : EnumTableOf(SupportedLanguages{}).Entries()) {
        const auto count =
            std::ranges::count_if(m_rows, [&](const Row& row) { return !IsNullOrEmpty(row.texts[language.value]); });
        counts += fmt::format("{}={}; ", language.name, count);
        if (gaps.empty() && count > 0 && count < total) {
            gaps = fmt::format(" \n Some languages seem incomplete, e.g. {} keys {}", language.name,
                               ListKeysWithout(language.value, m_rows));
        }
    }
    return {counts + gaps, !gaps.empty()};
}

} // namespace orbisk
