#pragma once

#include "data/catalogue/curriculum/curriculum_node.h"
#include "data/catalogue/curriculum/period_info.h"

namespace orbisk::qel3 {

class CurriculumInfo;
class StudySubjectPayload;

/// One subject of a curriculum, with a record for each period that it is taught in. The periods are plain records, not
/// nodes: in the tree of nodes a subject's children are the units of all its periods, in their order.
class SubjectInfo : public CurriculumNodeChild<CurriculumInfo, SubjectInfo, PeriodInfo> {
public:
    /// Into the subject's own periods: good while the subject is held and its periods are not replaced.
    using PeriodPtr = const PeriodInfo*;
    using CurriculumNodeChild::CurriculumNodeChild;

    int SubjectId() const { return Checked(m_subjectId); }
    const std::string& TechDescription() const { return Checked(m_techDescription).Get(); }
    void SetTechDescription(std::string text) { Checked(m_techDescription).Set(std::move(text)); }

    /// Null until the general data's subjects are ready. Throws KeyNotFoundError if they lack this one.
    std::shared_ptr<StudySubjectPayload> StudySubject() const;

    /// The first node of that period, or null.
    PeriodPtr Item(int period) const;
    /// The targets of that period and of all earlier ones.
    int GlobalTargetExperience(int period) const;
    /// The same; and if there is none, the nearest period on either side, or null.
    PeriodPtr GetPeriodOrIfNotExistEmptyRangePeriods(int current, PeriodPtr& maxPrevPeriod,
                                                     PeriodPtr& minNextPeriod) const;

    std::string NodeName() const override;
    std::vector<std::shared_ptr<ICurriculumNode>> Children() const override;
    /// Whether some period of the range has no node.
    bool CanAddSubitem() const override;

protected:
    const char* GetSubobjectSerializerKey() const override { return "periods"; }
    void MapFields(const JsonFields& fields) override;

private:
    int m_subjectId = 0;
    SeldomText m_techDescription;
};

} // namespace orbisk::qel3
