#pragma once

#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"
#include "platform/identity/region_info.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {

/// What everybody may know of a user: the payload of "0006_credentials".
class CredentialsPayload : public QEL3JsonObject {
public:
    static constexpr char DEFAULT_DATE[] = "1970-01-01T03:00:00";
    static constexpr char FIRST_NAME_KEY[] = "first_name";
    static constexpr char SECOND_NAME_KEY[] = "second_name";
    static constexpr char IS_MALE_KEY[] = "is_male";
    static constexpr char BIRTHDATE_KEY[] = "birthdate";
    static constexpr char REGION_CODE_KEY[] = "region";
    static constexpr char LANGUAGE_KEY[] = "language";
    static constexpr char PRIMARY_LANGUAGE_KEY[] = "primary_language";
    static constexpr char LANGUAGES_KEY[] = "languages";

    int SerializatorVersion() const override { return 1; }

    const std::string& FirstName() const { return Checked(m_firstName); }
    const std::string& SecondName() const { return Checked(m_secondName); }
    bool IsMale() const { return Checked(m_isMale); }
    const std::string& BirthDateString() const { return Checked(m_birthDateString); }
    /// The zero date until one has been read or set.
    DateTime BirthDate() const { return Checked(m_birthDate); }
    const std::string& RegionTwoLettersIsoCode() const { return Checked(m_regionCode); }
    /// Throws ArgumentError if the code names no region.
    RegionInfo Region() const { return RegionInfo(RegionTwoLettersIsoCode()); }
    /// The number that version 0 had in place of language codes.
    int Language() const { return Checked(m_language); }
    const std::string& PrimaryLanguage() const { return Checked(m_primaryLanguage); }

    void SetFirstName(std::string name) { m_firstName = std::move(name); }
    void SetSecondName(std::string name) { m_secondName = std::move(name); }
    void SetIsMale(bool isMale) { m_isMale = isMale; }
    /// Takes ISO 8601. Anything else throws FormatError and changes nothing.
    void SetBirthDateString(std::string text);
    void SetRegionTwoLettersIsoCode(std::string code) { m_regionCode = std::move(code); }
    void SetLanguage(int language) { m_language = language; }

    Indexator<std::string> Languages() const { return Checked(m_languages); }
    int LanguagesCount() const { return static_cast<int>(Checked(m_languages).size()); }
    /// Both tell whether the list changed.
    bool AddLanguage(const std::string& language);
    bool RemoveLanguage(const std::string& language);

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_firstName;
    std::string m_secondName;
    bool m_isMale = false;
    std::string m_birthDateString = DEFAULT_DATE;
    DateTime m_birthDate;
    std::string m_regionCode = "UA";
    int m_language = 42;
    std::string m_primaryLanguage;
    std::vector<std::string> m_languages;
};

} // namespace orbisk::qel3
