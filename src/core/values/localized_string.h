#pragma once

#include "core/json/qel3_json_object.h"

#include <optional>
#include <span>

namespace orbisk::qel3 {

/// A text in several languages, with a default for all others. Hold it by value.
class LocalizedString final : public QEL3JsonObject {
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

    int SerializatorVersion() const override { return 0; }

    std::string Default() const { return std::string(Checked(m_texts).Default()); }
    /// The translations stay as they are. Unlike the rest, this may be called once the text has been disposed of.
    void SetDefault(std::string_view text);

    /// The text for a language code such as "uk", or else the default. Made when asked for, as the default is.
    std::string operator[](std::string_view language) const;
    void Set(std::string_view language, std::string text);

    /// The codes that have a text, in the order in which they were added.
    std::vector<std::string> Languages() const;

    Json Serialize() const override;
    void DeserializeVersion(const Json& json, int version) override;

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

    void OnDispose() override;

    Texts m_texts;
};

} // namespace orbisk::qel3
