/*
 * Pairs a subject's id with an amount of experience and maps both to JSON fields; the accessors go
 * through `Checked`.
 */
#pragma once

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// The experience that an application offers in one subject.
class TargetExperience : public QEL3JsonObject {
public:
    TargetExperience() = default;
    TargetExperience(int subjectID, int value) : m_subjectID(subjectID), m_value(value) {}

    int SerializatorVersion() const override { return 0; }

    // There is no setter for the id: it comes from the constructor or from the JSON.
    int SubjectID() const { return Checked(m_subjectID); }
    int Value() const { return Checked(m_value); }
    void SetValue(int value) { Checked(m_value) = value; }

private:
    void MapFields(const JsonFields& fields) override
    {
        fields.Required("s", m_subjectID);
        fields.Required("v", m_value);
    }

    int m_subjectID = 0;
    int m_value = 0;
};

} // namespace orbisk::qel3
