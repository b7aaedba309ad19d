#pragma once

#include "platform/runtime/event.h"
#include "scene/objects/component.h"

#include <filesystem>
#include <map>
#include <optional>

namespace orbisk {

class SceneObject;

/// One locale file: a "Dictionary" root whose first attribute is the language code, and "Line" entries whose first
/// attribute is the key and whose joined text is the phrase. The entries are read at the first lookup.
class SignInLanguage {
public:
    static constexpr char RootAttributeName[] = "Dictionary";
    static constexpr char KeyPhraseAttributeName[] = "Line";

    /// Null if the text has no root element.
    static std::optional<SignInLanguage> Parse(const std::string& xml);

    const std::string& Code() const { return m_code; }
    /// The phrase, or "!KEY_MISSING! >> " and the key.
    std::string GetText(const std::string& key);

private:
    void Read();

    std::string m_code;
    std::string m_rootName;
    std::string m_document;
    std::optional<std::map<std::string, std::string, std::less<>>> m_keyPhrases;
};

/// The sign-in module's own texts, from the XML files of one folder. Main thread only.
class LocaleProvider : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char LocaleFolderName[] = "AuthenticationLocales";

    Event<> OnLanguageChange;

    /// Reads every file of the folder again; the languages keep the order of the file names.
    void GenerateLanguages();
    void SetLanguage(const std::string& code);
    /// Null while none is selected.
    const SignInLanguage* Language() const { return m_language ? &m_languages[*m_language] : nullptr; }
    const std::vector<SignInLanguage>& Languages() const { return m_languages; }
    std::string GetText(const std::string& key);
    /// Gives every `LocaleKey` within `root` its text.
    void Localize(const SceneObject& root);

    /// The folder; by default the one among the application's content.
    void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }

private:
    std::optional<std::filesystem::path> m_folder;
    std::vector<SignInLanguage> m_languages;
    std::optional<std::size_t> m_language;
};

/// Names the text of the label, button or input (its placeholder) that it is written in.
class LocaleKey : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Apply(LocaleProvider& provider);

private:
    AUTHORED_TEXT(key)
};

} // namespace orbisk
