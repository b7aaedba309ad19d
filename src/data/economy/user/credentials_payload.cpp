/*
 * Maps a user's public credentials to and from JSON, with one MapFields for both directions.
 * Reading sends the birth date through its setter, so the text and the parsed date stay in step.
 * Version 0 data gets its language code from a number.
 */
#include "data/economy/user/credentials_payload.h"

namespace orbisk::qel3 {

namespace {

// The initial 42 of `m_language`, like every number but 10 and 30, gives "uk".
const char* LanguageCode(int number)
{
    constexpr int ENGLISH = 10;
    constexpr int RUSSIAN = 30;
    return number == ENGLISH ? "en" : number == RUSSIAN ? "ru" : "uk";
}

} // namespace

void CredentialsPayload::SetBirthDateString(std::string text)
{
    // Parsed before the move, so a throw leaves both members as they were.
    m_birthDate = DateTime::Parse(text);
    m_birthDateString = std::move(text);
}

bool CredentialsPayload::AddLanguage(const std::string& language)
{
    const bool isNew = std::ranges::count(Checked(m_languages), language) == 0;
    if (isNew)
        m_languages.push_back(language);
    return isNew;
}

bool CredentialsPayload::RemoveLanguage(const std::string& language)
{
    // Removes every equal entry, such as duplicates that a read brought in.
    return std::erase(Checked(m_languages), language) > 0;
}

void CredentialsPayload::MapFields(const JsonFields& fields)
{
    fields.Required(FIRST_NAME_KEY, m_firstName);
    fields.Required(SECOND_NAME_KEY, m_secondName);
    fields.Required(IS_MALE_KEY, m_isMale);
    if (const Json* source = fields.Source())
        SetBirthDateString(Read<std::string>(*source, BIRTHDATE_KEY));
    else
        fields.Write(BIRTHDATE_KEY, ToJsonValue(m_birthDateString));
    fields.Required(REGION_CODE_KEY, m_regionCode);

    if (fields.Version() == 0) {
        fields.Required(LANGUAGE_KEY, m_language);
        m_primaryLanguage = LanguageCode(m_language);
    } else {
        fields.Optional(PRIMARY_LANGUAGE_KEY, m_primaryLanguage);
        fields.Required(LANGUAGES_KEY, m_languages);
    }
}

} // namespace orbisk::qel3
