/*
 * Indexes the entries of several dialogue databases by title and reports how complete their
 * translations are. The constructor flattens the databases into one list, drops repeated titles
 * and builds a sorted index beside the rows. Find searches that index, and TextOf then reads one
 * language from the row it returned. The rows are plain pointers into the databases, which the
 * table's shared pointers keep alive.
 */
#include "app_services/localization/text_table.h"

#include "app_services/dialogue/data/dialogue_database.h"
#include "platform/text/strings.h"

#include <numeric>

namespace orbisk {
namespace {

/// The entry that a conversation begins with; it needs no texts.
constexpr std::string_view START = "START";
constexpr int MAX_LISTED_KEYS = 5;

const std::string* FieldText(const DialogueEntry& row, std::string_view code)
{
    // A missing field and a field without a value both give null; an empty text does not, which is
    // why HasText tests for it separately.
    const DialogueField* field = row.FindField(code);
    return field && field->Value ? &*field->Value : nullptr;
}

bool HasText(const DialogueEntry& row, std::string_view code)
{
    const std::string* text = FieldText(row, code);
    return text && !text->empty();
}

/// Throws for an entry that has two fields of one language.
void CheckLanguages(const DialogueEntry& entry)
{
    for (const EnumTable::Entry& language : EnumTableOf(SupportedLanguages{}).Entries())
        entry.FindSingleField(language.name);
}

std::string ListKeysWithout(std::string_view code, const std::vector<const DialogueEntry*>& rows)
{
    std::string list;
    int count = 0;
    for (const DialogueEntry* row : rows) {
        // The counter moves only for a row that lacks the text, so the sixth such row and later
        // ones add nothing to the list.
        if (row->Title != START && !HasText(*row, code) && ++count <= MAX_LISTED_KEYS)
            list += row->Title + ", ";
    }
    return list;
}

} // namespace

TextTable::TextTable(std::vector<std::shared_ptr<const DialogueDatabase>> databases) : m_databases(std::move(databases))
{
    std::vector<const DialogueEntry*> entries;
    for (const auto& database : m_databases) {
        for (const Conversation& conversation : database->Conversations) {
            for (const DialogueEntry& entry : conversation.Entries) {
                // Checked for every entry, also for those whose title turns out to be a repeat and
                // is dropped.
                CheckLanguages(entry);
                entries.push_back(&entry);
            }
        }
    }

    // Sorted stably, the first entry of each title leads its run.
    std::vector<std::uint32_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0U);
    // Indices are sorted, not entries, so that the original order survives. Titles B, A, B, C give
    // the order 1, 0, 2, 3, and the second B, at 2, is not kept.
    std::ranges::stable_sort(order, {}, [&](std::uint32_t at) -> std::string_view { return entries[at]->Title; });
    std::vector<bool> isKept(entries.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        isKept[order[at]] = at == 0 || entries[order[at]]->Title != entries[order[at - 1]]->Title;

    // Maps an entry's old position to its row. In the example the rows become B, A, C, and entry 3
    // is row 2.
    std::vector<std::uint32_t> rowOfEntry(entries.size());
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (isKept[at]) {
            rowOfEntry[at] = static_cast<std::uint32_t>(m_rows.size());
            m_rows.push_back(entries[at]);
        }
    }
    m_byKey.reserve(m_rows.size());
    // Walking the sorted order again gives row indices sorted by title: 1, 0, 2 in the example.
    // Find's binary search depends on this.
    for (const std::uint32_t at : order) {
        if (isKept[at])
            m_byKey.push_back(rowOfEntry[at]);
    }
}

const DialogueEntry* TextTable::Find(std::string_view key) const
{
    const auto found = std::ranges::lower_bound(
        m_byKey, key, {}, [&](std::uint32_t row) -> std::string_view { return m_rows[row]->Title; });
    return found != m_byKey.end() && m_rows[*found]->Title == key ? m_rows[*found] : nullptr;
}

std::optional<std::string> TextTable::TextOf(const DialogueEntry& row, SupportedLanguages language)
{
    const EnumTable::Entry* code = EnumTableOf(language).Find(static_cast<std::int64_t>(language));
    const std::string* text = code ? FieldText(row, code->name) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

TextTable::Summary TextTable::Summarize() const
{
    // A leading START row needs no text, so with it 9 texts out of 10 rows are complete.
    const auto total = std::ssize(m_rows) - (!m_rows.empty() && m_rows.front()->Title == START ? 1 : 0);
    std::string counts = fmt::format("{} keys. Of them localized: ", m_rows.size());
    std::string gaps;
    for (const EnumTable::Entry& language : EnumTableOf(SupportedLanguages{}).Entries()) {
        const auto count =
            std::ranges::count_if(m_rows, [&](const DialogueEntry* row) { return HasText(*row, language.name); });
        counts += fmt::format("{}={}; ", language.name, count);
        // A language without a single text is not taken for incomplete: with a total of 9, counts
        // of 0 and 9 pass and 8 is reported.
        if (gaps.empty() && count > 0 && count < total) {
            gaps = fmt::format(" \n Some languages seem incomplete, e.g. {} keys {}", language.name,
                               ListKeysWithout(language.name, m_rows));
        }
    }
    return {counts + gaps, !gaps.empty()};
}

} // namespace orbisk
