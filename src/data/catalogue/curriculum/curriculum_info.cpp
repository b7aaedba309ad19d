#include "data/catalogue/curriculum/curriculum_info.h"

#include "data/catalogue/general/study_subjects.h"

namespace orbisk::qel3 {

namespace {

/// A range that is wider than this, as the default one is, is taken to be boundless.
constexpr int MAX_LISTED_PERIODS = 10'000;

CurriculumInfo::SubjectsTree GroupByParent(const CurriculumInfo::SubjectList& subjects)
{
    CurriculumInfo::SubjectsTree tree;
    for (const auto& subject : subjects) {
        for (const auto& parent : subject->Parents())
            tree[parent].push_back(subject);
    }
    return tree;
}

template <class Memo, class Compute>
const auto& Remembered(Memo& memo, Compute compute)
{
    if (!memo.isFinal)
        memo = {compute(), ReadyStudySubjects() != nullptr};
    return memo.value;
}

} // namespace

CurriculumInfo::CurriculumInfo()
{
    using enum SerializatorVersionMigrationType;
    SetVersionsMigrationTable({Version, MixedExtension});
}

std::shared_ptr<CurriculumInfo> CurriculumInfo::Copy() const
{
    return Make<CurriculumInfo>(Serialize());
}

std::shared_ptr<SubjectInfo> CurriculumInfo::Item(int subjectId) const
{
    const auto& nodes = SubItems();
    {
        const std::scoped_lock lock(m_index.mutex);
        const NodeIndex& index = IndexedNodes();
        // A node read again in place may hold another subject since; then the nodes are walked.
        if (const auto found = index.firstOf.find(subjectId);
            found != index.firstOf.end() && nodes[found->second]->SubjectId() == subjectId)
            return nodes[found->second];
    }
    const auto found = std::ranges::find(nodes, subjectId, &SubjectInfo::SubjectId);
    if (found == nodes.end())
        return nullptr;
    // The index is out of date.
    const std::scoped_lock lock(m_index.mutex);
    m_index.nodes = nullptr;
    return *found;
}

const CurriculumInfo::NodeIndex& CurriculumInfo::IndexedNodes() const
{
    const auto& nodes = SubItems();
    if (m_index.nodes == nodes.data() && m_index.count == nodes.size())
        return m_index;
    m_index.firstOf.clear();
    for (std::size_t at = 0; at < nodes.size(); ++at)
        m_index.firstOf.try_emplace(nodes[at]->SubjectId(), at);
    m_index.nodes = nodes.data();
    m_index.count = nodes.size();
    return m_index;
}

const CurriculumInfo::SubjectsByPeriod& CurriculumInfo::GetSubjectsByPeriods(bool withRoots) const
{
    return Remembered(withRoots ? m_withRoots : m_withoutRoots, [&] { return CollectByPeriods(withRoots); });
}

CurriculumInfo::SubjectsByPeriod CurriculumInfo::CollectByPeriods(bool withRoots) const
{
    SubjectsByPeriod periods;
    if (const std::int64_t count = m_periodSettings.PeriodsCount(); count <= MAX_LISTED_PERIODS) {
        for (int offset = 0; offset < count; ++offset)
            periods.try_emplace(m_periodSettings.MinValue() + offset);
    }
    for (const auto& node : SubItems()) {
        const auto subject = node->StudySubject();
        if (!subject || (!withRoots && subject->Parents().empty()))
            continue;
        for (const PeriodInfo& period : node->SubItems())
            periods[period.Number()].push_back(subject);
    }
    return periods;
}

const CurriculumInfo::PeriodIndex& CurriculumInfo::IndexedPeriods() const
{
    const auto& nodes = SubItems();
    if (m_periodIndex.nodes == nodes.data() && m_periodIndex.count == nodes.size())
        return m_periodIndex;
    m_periodIndex.nodesOf.clear();
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        for (const PeriodInfo& period : nodes[at]->SubItems())
            m_periodIndex.nodesOf[period.Number()].push_back(static_cast<std::uint32_t>(at));
    }
    m_periodIndex.nodes = nodes.data();
    m_periodIndex.count = nodes.size();
    return m_periodIndex;
}

CurriculumInfo::SubjectList CurriculumInfo::CollectPeriod(int period) const
{
    SubjectList subjects;
    // As each node's `StudySubject`, looked up once.
    const auto all = ReadyStudySubjects();
    if (!all)
        return subjects;
    const auto& index = IndexedPeriods();
    const auto found = index.nodesOf.find(period);
    if (found == index.nodesOf.end())
        return subjects;
    const auto& nodes = SubItems();
    // A node that has the period more than once stands there as many times, one after the other.
    std::shared_ptr<StudySubjectPayload> subject;
    std::size_t last = nodes.size();
    for (const std::uint32_t at : found->second) {
        ++m_periodNodesWalked;
        if (at != last) {
            last = at;
            subject = all->Item(nodes[at]->SubjectId())->Payload();
        }
        if (subject && subject->HasParents())
            subjects.push_back(subject);
    }
    return subjects;
}

const CurriculumInfo::SubjectsTree& CurriculumInfo::GetSubjectsTreeByPeriod(int period) const
{
    // The whole map, once it is there, has the same list.
    const SubjectList* subjects = nullptr;
    bool isFinal = m_withoutRoots.isFinal;
    if (isFinal) {
        const auto found = m_withoutRoots.value.find(period);
        subjects = found == m_withoutRoots.value.end() ? nullptr : &found->second;
    } else {
        auto& memo = m_periods[period];
        subjects = &Remembered(memo, [&] { return CollectPeriod(period); });
        isFinal = memo.isFinal;
    }
    // A period is listed if it is in a bounded range or some node has it, and so is not only when it is out of range
    // and no node has it.
    if ((!subjects || subjects->empty()) && !m_periodSettings.IsInRange(period))
        throw KeyNotFoundError(fmt::format("The curriculum {} has no period {}", m_techName, period));
    // A tree grouped from a list that may still change is grouped again next time.
    auto& tree = m_periodTrees[period];
    if (!tree.isFinal)
        tree = {subjects ? GroupByParent(*subjects) : SubjectsTree{}, isFinal};
    return tree.value;
}

const CurriculumInfo::SubjectsTree& CurriculumInfo::GetSubjectsTree() const
{
    return Remembered(m_tree, [&] {
        SubjectList subjects;
        for (const auto& node : SubItems()) {
            if (auto subject = node->StudySubject())
                subjects.push_back(std::move(subject));
        }
        return GroupByParent(subjects);
    });
}

void CurriculumInfo::MapFields(const JsonFields& fields)
{
    CurriculumNode::MapFields(fields);
    fields.Required("tech_name", m_techName);
    fields.Required("tech_description", m_techDescription);
    fields.Required("min_uid", m_minUID);
    fields.Required("max_uid", m_maxUID);
    fields.Required("period_settings", m_periodSettings);
    if (fields.Source()) {
        // The nodes were read anew.
        const std::scoped_lock lock(m_index.mutex);
        m_index.nodes = nullptr;
        // Indexed now, off the turn that first asks for a period.
        m_periodIndex = {};
        IndexedPeriods();
    }
    if (fields.Source())
        fields.Since(1).Required("max_current_uid", m_maxCurrentUID);
    else
        fields.Write("max_current_uid", std::max(m_minUID, m_maxCurrentUID));
}

} // namespace orbisk::qel3
