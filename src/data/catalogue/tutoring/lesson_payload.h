#pragma once

#include "data/economy/read_only_payload.h"

namespace orbisk::qel3 {

/// A published lesson. Reading one takes the price from the selected server's target school, and throws
/// KeyNotFoundError if the server names none.
class LessonPayload : public ReadOnlyPayload {
public:
    // The keys of versions 2 and 3
    static constexpr char LANGUAGE_KEY[] = "lang";
    static constexpr char NAME_KEY[] = "name";
    static constexpr char AUTHOR_KEY[] = "author";
    static constexpr char SUBSUBJECT_KEY[] = "subsubject";
    static constexpr char DESCRIPTION_KEY[] = "description";
    static constexpr char PREVIEW_FILE_UUID_KEY[] = "preview_container_id";
    static constexpr char PRICE_KEY[] = "price";

    static int GetSerializerVersion() { return 4; }
    int SerializatorVersion() const override { return GetSerializerVersion(); }
    void DeserializeVersion(const Json& json, int version) override;

    const std::string& LanguageCode() const { return Checked(m_languageCode); }
    const std::string& Name() const { return Checked(m_name); }
    const std::string& AuthorUsername() const { return Checked(m_authorUsername); }
    int SubjectID() const { return Checked(m_subjectID); }
    const std::string& Description() const { return Checked(m_description); }
    /// In truth the name of a file, and not its uuid.
    const std::string& PreviewFileUUID() const { return Checked(m_previewFileUUID); }
    int Reward() const { return Checked(m_reward); }
    int Price() const { return Checked(m_price); }

private:
    void ReadFlatLayout(const JsonFields& fields);
    void ReadNestedLayout(const Json& json, int version);

    std::string m_languageCode;
    std::string m_name;
    std::string m_authorUsername;
    int m_subjectID = 0;
    std::string m_description;
    std::string m_previewFileUUID;
    int m_reward = 0;
    int m_price = 0;
};

/// The uuid of the school whose lessons and prices the selected server shows. Throws KeyNotFoundError without one.
std::string TargetSchoolUUID();

} // namespace orbisk::qel3
