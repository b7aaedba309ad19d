#pragma once

#include "core/json/qel3_json_object.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orbisk::qel3 {

/// A text in several languages, with a default for all others. Hold it by value.
///
/// It is read and written in the versioned form of the service's payloads, {"sv": 0, ...}, and data of a newer version
/// is read only if the table that it brings under "mt" allows it. Unlike a payload it has no lifetime, events or
/// disposal of its own: payloads hold these by the hundred thousand, and those took six times the room of the text's
/// pointer.
class LocalizedString final {
public:
    /// "no translation", except in Ukrainian, where it is empty.
    LocalizedString();
    /// The default, and also the Ukrainian text.
    explicit LocalizedString(std::string defaultText);

    template <std::same_as<Json> Source>
    explicit LocalizedString(const Source& json) : LocalizedString()
    {
        Deserialize(json);
    }

    int SerializatorVersion() const { return 0; }

    std::string Default() const { return std::string(m_texts.Default()); }
    /// The translations stay as they are.
    void SetDefault(std::string_view text);

    /// The text for a language code such as "uk", or else the default. Made when asked for, as the default is.
    std::string operator[](std::string_view language) const;
    void Set(std::string_view language, std::string text);

    /// The codes that have a text, in the order in which they were added.
    std::vector<std::string> Languages() const;

    Json Serialize() const;
    std::string ToJson() const { return WriteJson(Serialize()); }
    /// A missing member or one of the wrong kind throws, and leaves the text as it was.
    void Deserialize(const Json& json);
    /// A template, so that a literal counts as JSON text and not as a JSON string.
    template <std::convertible_to<std::string_view> Text>
    void Deserialize(const Text& text)
    {
        Deserialize(ParseJson(text));
    }

private:
    struct Translation {
        std::string_view language;
        std::string_view text;
    };

    /// The default, the translations and their language codes as characters in one allocation, the default sharing
    /// the place of a translation with the same text. Payloads hold these by the thousand, each in every language that
    /// the school writes, nearly all read once and never changed, and a pupil reads one language of them at a time, so
    /// a text is made only when it is asked for. A copy is a copy of its own.
    class Texts {
    public:
        Texts() = default;
        Texts(std::string_view defaultText, std::span<const Translation> translations);
        Texts(const Texts& other);
        Texts(Texts&&) noexcept = default;
        Texts& operator=(const Texts& other);
        Texts& operator=(Texts&&) noexcept = default;
        ~Texts() = default;

        std::string_view Default() const;
        /// Nothing if the language has no text.
        std::optional<std::string_view> Find(std::string_view language) const;
        std::size_t Count() const;
        std::string_view Language(std::size_t index) const;
        std::string_view Text(std::size_t index) const;

        /// All of them, for a change.
        std::vector<Translation> Translations() const;

    private:
        struct Block;
        struct Release {
            void operator()(Block* block) const noexcept;
        };

        std::unique_ptr<Block, Release> m_block;
    };

    Texts m_texts;
};

} // namespace orbisk::qel3
