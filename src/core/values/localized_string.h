#pragma once

#include "core/json/qel3_json_object.h"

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

    const std::string& Default() const { return Checked(m_default); }

    /// The text for a language code such as "uk", or else the default.
    const std::string& operator[](std::string_view language) const;
    void Set(std::string_view language, std::string text);

    /// The codes that have a text, in the order in which they were added.
    std::vector<std::string> Languages() const;

    Json Serialize() const override;
    void DeserializeVersion(const Json& json, int version) override;

private:
    struct Translation {
        std::string language;
        std::string text;
    };

    void OnDispose() override;

    std::vector<Translation> m_translations;
    std::string m_default;
};

} // namespace orbisk::qel3
