#include "core/values/localized_string.h"

namespace orbisk::qel3 {
namespace {

constexpr std::string_view DEFAULT_KEY = "default";
constexpr std::string_view DICT_KEY = "dict";
constexpr std::string_view FIRST_LANGUAGE = "uk";

} // namespace

LocalizedString::LocalizedString() : LocalizedString(std::string())
{
    m_default = "no translation";
}

LocalizedString::LocalizedString(std::string defaultText) : m_default(std::move(defaultText))
{
    m_translations.push_back({std::string(FIRST_LANGUAGE), m_default});
}

const std::string& LocalizedString::operator[](std::string_view language) const
{
    const auto found = std::ranges::find(Checked(m_translations), language, &Translation::language);
    return found == m_translations.end() ? m_default : found->text;
}

void LocalizedString::Set(std::string_view language, std::string text)
{
    const auto found = std::ranges::find(Checked(m_translations), language, &Translation::language);
    if (found == m_translations.end())
        m_translations.push_back({std::string(language), std::move(text)});
    else
        found->text = std::move(text);
}

std::vector<std::string> LocalizedString::Languages() const
{
    std::vector<std::string> languages;
    for (const Translation& translation : Checked(m_translations))
        languages.push_back(translation.language);
    return languages;
}

Json LocalizedString::Serialize() const
{
    JsonObject json = VersionHeader();
    json[DEFAULT_KEY] = m_default;
    JsonObject& dict = json[DICT_KEY].emplace_object();
    for (const auto& [language, text] : m_translations)
        dict[language] = text;
    return json;
}

void LocalizedString::DeserializeVersion(const Json& json, int)
{
    Checked(m_translations).clear();
    ReadInto(json, DEFAULT_KEY, m_default);
    const JsonObject& dict = AsObject(Member(json, DICT_KEY));
    m_translations.reserve(dict.size());
    for (const auto& entry : dict) {
        if (const std::string_view language = entry.key(); language != DEFAULT_KEY)
            m_translations.push_back({std::string(language), As<std::string>(entry.value())});
    }
}

void LocalizedString::OnDispose()
{
    m_translations.clear();
    m_default.clear();
    QEL3JsonObject::OnDispose();
}

} // namespace orbisk::qel3
