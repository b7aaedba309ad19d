/*
 * Keeps a default text and its translations in a single packed block and copies a piece out when
 * it is asked for. A finished block is not edited: SetDefault, Set and Deserialize gather views of
 * the wanted texts, build a new block from them and let it replace the old one. Lookups walk the
 * language codes in order and fall back to the default.
 */
#include "core/values/localized_string.h"

#include "core/json/migration_table.h"
#include "platform/errors.h"
#include "platform/json/json_convert.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace orbisk::qel3 {
namespace {

constexpr std::string_view SERIALIZER_VERSION_KEY = "sv";
constexpr std::string_view DEFAULT_KEY = "default";
constexpr std::string_view DICT_KEY = "dict";
constexpr std::string_view FIRST_LANGUAGE = "uk";
constexpr std::string_view NO_TRANSLATION = "no translation";

} // namespace

/// Followed in the same allocation by where each text ends, where each language code ends, and then the characters:
/// the texts of the translations one after another, the default's own unless it shares a translation's, and the codes.
struct LocalizedString::Texts::Block {
    std::uint32_t count;
    /// Of the texts: a translation's, or `count` for the default's own.
    std::uint32_t defaultAt;

    // At least 1 even without translations, because `defaultAt` then equals `count` at 0; Codes
    // relies on this when it reads the last text end.
    std::size_t StringCount() const { return defaultAt == count ? count + 1 : count; }
    std::uint32_t* TextEnds() { return reinterpret_cast<std::uint32_t*>(this + 1); }
    const std::uint32_t* TextEnds() const { return reinterpret_cast<const std::uint32_t*>(this + 1); }
    std::uint32_t* CodeEnds() { return TextEnds() + StringCount(); }
    const std::uint32_t* CodeEnds() const { return TextEnds() + StringCount(); }
    char* Chars() { return reinterpret_cast<char*>(CodeEnds() + count); }
    const char* Chars() const { return reinterpret_cast<const char*>(CodeEnds() + count); }
    // The codes start where the last text ends, and their own ends count from here and not from
    // Chars.
    const char* Codes() const { return Chars() + TextEnds()[StringCount() - 1]; }

    std::string_view Text(std::size_t index) const
    {
        // Only ends are stored; a text starts where the one before it ended, and the first at 0.
        const std::uint32_t start = index == 0 ? 0 : TextEnds()[index - 1];
        return {Chars() + start, TextEnds()[index] - start};
    }
};

void LocalizedString::Texts::Release::operator()(Block* block) const noexcept
{
    // The block was made by placement new in raw memory, so it is destroyed and freed in two
    // steps; a plain delete would not match.
    block->~Block();
    ::operator delete(block);
}

LocalizedString::Texts::Texts(std::string_view defaultText, std::span<const Translation> translations)
{
    // The ends start directly behind the header, so its size has to keep them aligned.
    static_assert(sizeof(Block) % alignof(std::uint32_t) == 0);
    const auto count = static_cast<std::uint32_t>(translations.size());
    // Position of the first translation with the default's text; if there is none, find gives the
    // end and this equals `count`.
    const auto defaultAt = static_cast<std::uint32_t>(std::ranges::find(translations, defaultText, &Translation::text) -
                                                      translations.begin());
    const std::size_t strings = defaultAt == count ? count + 1 : count;
    // With uk "Tak", en "Yes" and the default "Yes", `defaultAt` is 1 and 10 characters are
    // stored: "TakYesuken", text ends 3 and 6, code ends 2 and 4. With the default "No" it is 2,
    // and "TakYesNouken" has text ends 3, 6 and 8.
    std::size_t chars = defaultAt == count ? defaultText.size() : 0;
    for (const Translation& translation : translations)
        chars += translation.text.size() + translation.language.size();
    // The ends are 32-bit sums of these lengths, so a greater total would wrap around.
    if (chars > UINT32_MAX)
        throw ArgumentError("A localized text is too long");

    void* memory = ::operator new(sizeof(Block) + (strings + count) * sizeof(std::uint32_t) + chars);
    Block* block = new (memory) Block{count, defaultAt};
    char* at = block->Chars();
    std::uint32_t end = 0;
    // Advances the write position and the running end together; the loops below store that end
    // after each piece.
    const auto append = [&](std::string_view text) {
        at = std::ranges::copy(text, at).out;
        end += static_cast<std::uint32_t>(text.size());
    };
    for (std::uint32_t index = 0; index < count; ++index) {
        append(translations[index].text);
        block->TextEnds()[index] = end;
    }
    if (defaultAt == count) {
        append(defaultText);
        block->TextEnds()[count] = end;
    }
    // Code ends count from the first code, so the sum restarts while `at` goes on behind the
    // texts.
    end = 0;
    for (std::uint32_t index = 0; index < count; ++index) {
        append(translations[index].language);
        block->CodeEnds()[index] = end;
    }
    m_block.reset(block);
}

// Builds a fresh block out of views into the other's; a source without a block gives a copy
// without one.
LocalizedString::Texts::Texts(const Texts& other)
    : Texts(other.m_block ? Texts(other.Default(), other.Translations()) : Texts())
{}

LocalizedString::Texts& LocalizedString::Texts::operator=(const Texts& other)
{
    // The copy is complete before the move releases the old block, so a failed allocation leaves
    // this object unchanged.
    if (this != &other)
        *this = Texts(other);
    return *this;
}

std::string_view LocalizedString::Texts::Default() const
{
    // There is no block after default construction or after a move, and the default then reads as
    // empty.
    return m_block ? m_block->Text(m_block->defaultAt) : std::string_view();
}

std::optional<std::string_view> LocalizedString::Texts::Find(std::string_view language) const
{
    // The first match wins. The view points into the block and ends with it, so it must not be
    // kept across a change.
    for (std::size_t index = 0; index < Count(); ++index) {
        if (Language(index) == language)
            return Text(index);
    }
    return std::nullopt;
}

std::size_t LocalizedString::Texts::Count() const
{
    return m_block ? m_block->count : 0;
}

std::string_view LocalizedString::Texts::Language(std::size_t index) const
{
    // Needs `index` below Count(), which also guarantees that there is a block.
    const std::uint32_t start = index == 0 ? 0 : m_block->CodeEnds()[index - 1];
    return {m_block->Codes() + start, m_block->CodeEnds()[index] - start};
}

std::string_view LocalizedString::Texts::Text(std::size_t index) const
{
    return m_block->Text(index);
}

std::vector<LocalizedString::Translation> LocalizedString::Texts::Translations() const
{
    std::vector<Translation> translations;
    translations.reserve(Count());
    for (std::size_t index = 0; index < Count(); ++index)
        translations.push_back({Language(index), Text(index)});
    return translations;
}

// The empty Ukrainian text counts as present, so asking for "uk" gives an empty string and not the
// default.
LocalizedString::LocalizedString() : m_texts(NO_TRANSLATION, std::array{Translation{FIRST_LANGUAGE, {}}}) {}

LocalizedString::LocalizedString(std::string defaultText)
    : m_texts(defaultText, std::array{Translation{FIRST_LANGUAGE, defaultText}})
{}

std::string LocalizedString::operator[](std::string_view language) const
{
    // Only a language that is absent falls back; one with an empty text yields that empty text.
    return std::string(m_texts.Find(language).value_or(m_texts.Default()));
}

void LocalizedString::SetDefault(std::string_view text)
{
    // Made before the old ones go, which the views point into.
    m_texts = Texts(text, m_texts.Translations());
}

void LocalizedString::Set(std::string_view language, std::string text)
{
    std::vector<Translation> translations = m_texts.Translations();
    const auto found = std::ranges::find(translations, language, &Translation::language);
    // A new language goes to the end and a known one keeps its place, which keeps the order that
    // Languages reports.
    if (found == translations.end())
        translations.push_back({language, text});
    else
        found->text = text;
    // Made before the old ones go, which the views point into.
    m_texts = Texts(m_texts.Default(), translations);
}

std::vector<std::string> LocalizedString::Languages() const
{
    std::vector<std::string> languages;
    for (std::size_t index = 0; index < m_texts.Count(); ++index)
        languages.emplace_back(m_texts.Language(index));
    return languages;
}

Json LocalizedString::Serialize() const
{
    JsonObject json;
    json[SERIALIZER_VERSION_KEY] = SerializatorVersion();
    json[DEFAULT_KEY] = m_texts.Default();
    JsonObject& dict = json[DICT_KEY].emplace_object();
    for (std::size_t index = 0; index < m_texts.Count(); ++index)
        dict[m_texts.Language(index)] = m_texts.Text(index);
    return json;
}

void LocalizedString::Deserialize(const Json& json)
{
    // A newer version is left unread, as any payload of the service leaves it, unless its table allows it.
    if (!IsReadable(json, Read<int>(json, SERIALIZER_VERSION_KEY), SerializatorVersion()))
        return;
    const auto defaultText = Read<std::string>(json, DEFAULT_KEY);
    const JsonObject& dict = AsObject(Member(json, DICT_KEY));
    std::vector<Translation> translations;
    translations.reserve(dict.size());
    for (const auto& entry : dict) {
        const std::string_view language = entry.key();
        // The default comes from its own member above, so an entry of that name is not taken for a
        // language.
        if (language == DEFAULT_KEY)
            continue;
        // Read in place; the checked conversion is there for the error that it throws for anything else.
        if (!entry.value().is_string())
            As<std::string>(entry.value());
        const std::string_view text = entry.value().get_string();
        translations.push_back({language, text});
    }
    // Nothing is stored before this point, so a throw above keeps the old text. The views point
    // into `json`, and the new block copies their characters before it returns.
    m_texts = Texts(defaultText, translations);
}

} // namespace orbisk::qel3
