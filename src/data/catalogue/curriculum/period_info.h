#pragma once

#include "data/catalogue/curriculum/curriculum_node.h"
#include "data/catalogue/curriculum/unit_info.h"

namespace orbisk::qel3 {

class SubjectInfo;

/// One subject in one period: the experience to gain, and the units.
class PeriodInfo : public CurriculumNodeChild<SubjectInfo, PeriodInfo, UnitInfo> {
public:
    using CurriculumNodeChild::CurriculumNodeChild;

    int Number() const { return Checked(m_number); }
    void SetNumber(int number) { Checked(m_number) = number; }
    const std::string& TechDescription() const { return Checked(m_techDescription).Get(); }
    void SetTechDescription(std::string text) { Checked(m_techDescription).Set(std::move(text)); }
    int TargetExperience() const { return Checked(m_goalExperience); }
    /// The subject's targets of this period and of all earlier ones.
    int GlobalTargetExperience() const;

    std::string NodeName() const override { return std::to_string(Number()); }
    bool CanAddSubitem() const override { return true; }

protected:
    const char* GetSubobjectSerializerKey() const override { return "units"; }
    void MapFields(const JsonFields& fields) override;

private:
    int m_number = std::numeric_limits<int>::min();
    int m_goalExperience = 0;
    SeldomText m_techDescription;
};

} // namespace orbisk::qel3
