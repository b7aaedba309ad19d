#pragma once

#include "data/catalogue/curriculum/curriculum_node.h"
#include "data/catalogue/curriculum/period_settings.h"
#include "data/catalogue/curriculum/subject_info.h"
#include "platform/collections/ordered_map.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace orbisk::qel3 {

/// The root of a curriculum: which subjects are taught in which period, and what a pupil has to reach in each.
class CurriculumInfo : public CurriculumNode<CurriculumInfo, SubjectInfo> {
public:
    using SubjectList = std::vector<std::shared_ptr<StudySubjectPayload>>;
    using SubjectsByPeriod = std::map<int, SubjectList>;
    /// The subjects under each of their parents, both in the curriculum's order.
    using SubjectsTree = OrderedMap<std::shared_ptr<StudySubjectPayload>, SubjectList>;

    CurriculumInfo();

    int SerializatorVersion() const override { return 1; }
    /// A copy of the whole tree.
    std::shared_ptr<CurriculumInfo> Copy() const;

    const std::string& TechName() const { return Checked(m_techName); }
    const std::string& TechDescription() const { return Checked(m_techDescription); }
    int MinUID() const { return Checked(m_minUID); }
    int MaxUID() const { return Checked(m_maxUID); }
    const PeriodSettings& GetPeriodSettings() const { return Checked(m_periodSettings); }
    void SetPeriodSettings(PeriodSettings settings) { Checked(m_periodSettings) = std::move(settings); }

    /// The first node of that subject, or null.
    std::shared_ptr<SubjectInfo> Item(int subjectId) const;

    // These look at the general data's subjects, and find none until those are ready. The first answer after that is
    // kept for good.
    /// Has a key for each period of the range, unless that is boundless, and for each period that has a node.
    const SubjectsByPeriod& GetSubjectsByPeriods(bool withRoots) const;
    /// Throws KeyNotFoundError for a period that is neither in the range nor that of a node.
    const SubjectsTree& GetSubjectsTreeByPeriod(int period) const;
    const SubjectsTree& GetSubjectsTree() const;
    /// How many nodes the lists of single periods have looked at, each once for every time it has the period.
    std::size_t PeriodNodesWalked() const { return m_periodNodesWalked; }

    std::string NodeName() const override { return TechName(); }
    /// False while some node has not been assigned a subject.
    bool CanAddSubitem() const override { return Item(0) == nullptr; }

protected:
    const char* GetSubobjectSerializerKey() const override { return "subjects"; }
    void MapFields(const JsonFields& fields) override;

private:
    template <class Value>
    struct Memo {
        Value value;
        bool isFinal = false;
    };

    /// Where the first node of each subject stands, in the nodes as they were when it was made. The report card asks
    /// for nodes many times a line, and a large school's curriculum has thousands of them.
    struct NodeIndex {
        std::mutex mutex;
        const void* nodes = nullptr;
        std::size_t count = 0;
        std::unordered_map<int, std::size_t> firstOf;
    };

    /// Where the nodes of each period stand, each once for every time it has the period, in the nodes' order; for the
    /// nodes as they were when it was made. A period's list walks only its own nodes.
    struct PeriodIndex {
        const void* nodes = nullptr;
        std::size_t count = 0;
        std::unordered_map<int, std::vector<std::uint32_t>> nodesOf;
    };

    SubjectsByPeriod CollectByPeriods(bool withRoots) const;
    /// The subjects that are not roots, of the nodes that have that period, each once for every such node of it.
    SubjectList CollectPeriod(int period) const;
    /// The index for the nodes as they are now; made again if they were replaced. Under the index's lock.
    const NodeIndex& IndexedNodes() const;
    /// The period index for the nodes as they are now; made again if they were replaced.
    const PeriodIndex& IndexedPeriods() const;

    std::string m_techName;
    std::string m_techDescription;
    int m_minUID = std::numeric_limits<int>::min();
    int m_maxUID = std::numeric_limits<int>::max();
    int m_maxCurrentUID = std::numeric_limits<int>::min();
    PeriodSettings m_periodSettings;

    mutable Memo<SubjectsByPeriod> m_withRoots;
    mutable Memo<SubjectsByPeriod> m_withoutRoots;
    mutable Memo<SubjectsTree> m_tree;
    /// The lists of `m_withoutRoots`, each collected by itself when it is asked for first: the report card asks for one
    /// period, and a large school's curriculum teaches thousands of subjects over a dozen of them.
    mutable std::unordered_map<int, Memo<SubjectList>> m_periods;
    /// The tree of each period asked for, grouped once its list is final: the report card asks for it more than once
    /// an opening, and a large school's period groups thousands of subjects.
    mutable std::unordered_map<int, Memo<SubjectsTree>> m_periodTrees;
    mutable NodeIndex m_index;
    mutable PeriodIndex m_periodIndex;
    mutable std::size_t m_periodNodesWalked = 0;
};

} // namespace orbisk::qel3
