#include "hub/accounts/sign_in/locale_provider.h"

#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace orbisk {
namespace {

constexpr char MISSING_PREFIX[] = "!KEY_MISSING! >> ";

std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The text of the element that the reader stands on, nested elements' text included, as the element's value reads.
std::string JoinedText(QXmlStreamReader& reader)
{
    return reader.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
}

std::string FirstAttribute(const QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    return attributes.isEmpty() ? std::string() : attributes.front().value().toString().toStdString();
}

} // namespace

std::optional<SignInLanguage> SignInLanguage::Parse(const std::string& xml)
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement() || reader.hasError())
        return std::nullopt;
    SignInLanguage language;
    language.m_rootName = reader.name().toString().toStdString();
    language.m_code = FirstAttribute(reader);
    language.m_document = xml;
    return language;
}

void SignInLanguage::Read()
{
    m_keyPhrases.emplace();
    if (m_rootName != RootAttributeName)
        return;
    QXmlStreamReader reader(QByteArray::fromStdString(m_document));
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String(KeyPhraseAttributeName)) {
            reader.skipCurrentElement();
            continue;
        }
        std::string key = FirstAttribute(reader);
        std::string phrase = JoinedText(reader);
        if (!m_keyPhrases->emplace(key, std::move(phrase)).second)
            LogWarning("The locale " + m_code + " has the key " + key + " twice; the first phrase holds.");
    }
    if (reader.hasError())
        LogWarning("The locale " + m_code +
                   " is not well-formed after its last good entry: " + reader.errorString().toStdString());
}

std::string SignInLanguage::GetText(const std::string& key)
{
    if (!m_keyPhrases)
        Read();
    if (const auto found = m_keyPhrases->find(key); found != m_keyPhrases->end())
        return found->second;
    LogWarning("Locale Key not found: " + key);
    return MISSING_PREFIX + key;
}

void LocaleProvider::GenerateLanguages()
{
    const std::filesystem::path folder = m_folder.value_or(AppPaths::Instance().Content() / LocaleFolderName);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    std::ranges::sort(files);

    m_languages.clear();
    m_language.reset();
    for (const auto& file : files) {
        const auto text = TryReadFile(file);
        auto language = text ? SignInLanguage::Parse(*text) : std::nullopt;
        if (language)
            m_languages.push_back(std::move(*language));
        else
            LogError("Invalid .xml file in AuthenticationLocales folder. Please fx this.");
    }
}

void LocaleProvider::SetLanguage(const std::string& code)
{
    auto found = std::ranges::find(m_languages, code, &SignInLanguage::Code);
    if (found == m_languages.end()) {
        LogWarning("Trying to SetLanguage with Code: " + code + " but Locale for it is missing! Trying English.");
        found = std::ranges::find_if(m_languages, [](const SignInLanguage& l) { return Lower(l.Code()) == "en"; });
    }
    if (found == m_languages.end()) {
        if (m_languages.empty()) {
            LogError("No languages available at all");
            return;
        }
        LogError("Failed to find English locale; trying first one available");
        found = m_languages.begin();
    }
    m_language = static_cast<std::size_t>(found - m_languages.begin());
    OnLanguageChange.Raise();
}

std::string LocaleProvider::GetText(const std::string& key)
{
    return m_language ? m_languages[*m_language].GetText(key) : "Language not set!";
}

void LocaleProvider::Localize(const SceneObject& root)
{
    for (LocaleKey* label : root.FindAllInChildren<LocaleKey>(Inactive::Include))
        label->Apply(*this);
}

void LocaleKey::Apply(LocaleProvider& provider)
{
    const std::string text = provider.GetText(key);
    if (auto* input = dynamic_cast<Input*>(&Object()))
        input->SetPlaceholder(text);
    else if (auto* button = dynamic_cast<Button*>(&Object()); button && button->label)
        button->SetText(text);
    else if (auto* label = dynamic_cast<Label*>(&Object()))
        label->SetText(text);
}

} // namespace orbisk
