#pragma once

#include "data/economy/read_only_payload.h"

#include <map>

namespace orbisk::qel3 {

class StudySubjectPayload;
template <class T>
class JsonContainer;

/// The experience that one game gave in one subject.
class ExperienceTableItem : public QEL3JsonObject {
public:
    static constexpr char STUDY_SUBJECT_ID_KEY[] = "study_subject_id";
    static constexpr char GAME_TECH_NAME_KEY[] = "game";
    static constexpr char EXPERIENCE_VALUE_KEY[] = "value";

    int SerializatorVersion() const override { return 0; }

    int StudySubjectId() const { return Checked(m_studySubjectId); }
    const std::string& GameTechName() const { return Checked(m_gameTechName); }
    int Value() const { return Checked(m_value); }

    void SetStudySubjectId(int id) { m_studySubjectId = id; }
    void SetValue(int value) { m_value = value; }

private:
    void MapFields(const JsonFields& fields) override;

    int m_studySubjectId = 0;
    std::string m_gameTechName;
    int m_value = 0;
};

/// A user's experience: the payload of "0004_experience". A lookup that finds nothing gives 0.
///
/// The entries with a negative subject id are totals, and only they count towards a game's experience and the user's.
/// Version 0 knows no games.
class ExperienceTablePayload : public ReadOnlyPayload {
public:
    static constexpr char CONTENT_KEY[] = "content";
    static constexpr char STUDY_SUBJECT_ID_KEY_V0[] = "study_subject_id";
    static constexpr char EXPERIENCE_VALUE_KEY_V0[] = "value";

    int SerializatorVersion() const override { return 1; }

    /// The sum of all entries of the subject.
    int Item(int studySubjectId) const;
    int Item(const JsonContainer<StudySubjectPayload>& studySubject) const;
    /// The first entry of that subject and game.
    int Item(int studySubjectId, const std::string& gameTechName) const;
    int Item(const std::string& gameTechName) const;

    int TotalExperience() const;
    /// Stands in for the sum until the next read. A negative value brings the sum back.
    void SetTotalExperience(int total) { m_totalOverride = total; }

    void DeserializeVersion(const Json& json, int version) override;

private:
    static constexpr int NO_OVERRIDE = -1;

    void DeserializeV0(const JsonArray& content);
    void DeserializeV1(const JsonArray& content);

    std::map<int, int> m_bySubject;
    std::map<std::pair<int, std::string>, int> m_bySubjectAndGame;
    int m_totalOverride = NO_OVERRIDE;
};

} // namespace orbisk::qel3
