#include "data/economy/study/study_subject_payload.h"

#include "platform/log.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <unordered_map>

namespace orbisk::qel3 {

namespace {

using SubjectPtr = StudySubjectPayload::Ptr;

/// Locked, because the list of subjects may be read from the device on a cache thread.
struct SubjectCache {
    std::mutex mutex;
    std::unordered_map<int, SubjectPtr> byId;
};

std::vector<SubjectPtr> Living(const std::vector<std::weak_ptr<StudySubjectPayload>>& links)
{
    std::vector<SubjectPtr> subjects;
    for (const auto& link : links) {
        if (auto subject = link.lock())
            subjects.push_back(std::move(subject));
    }
    return subjects;
}

} // namespace

SubjectPtr StudySubjectPayload::GetInstance(int id)
{
    SubjectCache& cache = Runtime::Get<SubjectCache>();
    const std::scoped_lock lock(cache.mutex);
    if (const auto found = cache.byId.find(id); found != cache.byId.end())
        return found->second;
    LogWarning("Cannot find subject instance for id = " + std::to_string(id));
    return nullptr;
}

void StudySubjectPayload::UpdateCache()
{
    if (auto self = SharedFrom(this); self && Id() != DEFAULT_ID) {
        SubjectCache& cache = Runtime::Get<SubjectCache>();
        const std::scoped_lock lock(cache.mutex);
        cache.byId[m_id] = std::move(self);
    }
}

std::vector<SubjectPtr> StudySubjectPayload::Parents() const
{
    return Living(Checked(m_parents));
}

bool StudySubjectPayload::HasParents() const
{
    return std::ranges::any_of(Checked(m_parents), [](const auto& link) { return !link.expired(); });
}

std::vector<SubjectPtr> StudySubjectPayload::Children() const
{
    return Living(Checked(m_children));
}

std::vector<SubjectPtr> StudySubjectPayload::ChildrenAmong(const std::vector<int>& ids) const
{
    // The ids are the whole curriculum's, and a large school's subjects have many children: each is looked up once.
    const std::vector<Ptr> children = Children();
    std::unordered_map<int, const Ptr*> byId;
    for (const Ptr& child : children)
        byId.try_emplace(child->Id(), &child);
    std::vector<Ptr> listed;
    for (const int id : ids) {
        if (listed.size() >= children.size())
            break;
        if (const auto child = byId.find(id); child != byId.end())
            listed.push_back(*child->second);
    }
    return listed;
}

void StudySubjectPayload::Link()
{
    m_parents.clear();
    for (const int id : AssociatedIds()) {
        if (const Ptr parent = GetInstance(id)) {
            m_parents.push_back(parent);
            parent->LinkToChild(SharedFrom(this));
        }
    }
}

void StudySubjectPayload::LinkToChild(const Ptr& child)
{
    auto& children = Checked(m_children);
    const auto [at, isNew] = m_childAt.try_emplace(child->Id(), children.size());
    if (!isNew) {
        children[at->second].reset();
        at->second = children.size();
    }
    children.push_back(child);
    // Gaps are closed once they outnumber the children, so that linking stays linear in the children.
    if (children.size() > 2 * m_childAt.size())
        CompactChildren();
}

void StudySubjectPayload::CompactChildren()
{
    std::erase_if(m_children, [](const auto& link) { return link.expired(); });
    m_childAt.clear();
    for (std::size_t at = 0; at < m_children.size(); ++at)
        m_childAt.emplace(m_children[at].lock()->m_id, at);
}

void StudySubjectPayload::DeserializeVersion(const Json& json, int version)
{
    QEL3JsonObject::DeserializeVersion(json, version);
    UpdateCache();
}

void StudySubjectPayload::MapFields(const JsonFields& fields)
{
    fields.Required(ID_KEY, m_id);
    fields.Required(NAME_KEY, m_name);
    fields.Required(ICONT_NAME_KEY, m_iconName);
    fields.Since(1).Required(ASSOCIATED_IDS_KEY, m_associatedIds);
    // The user data's own reader takes null and an empty array for an empty object; a subject's must be an object.
    if (const Json* source = fields.Source(); source && fields.Version() >= 2)
        AsObject(Member(*source, USERDATA_KEY));
    fields.Since(2).Required(USERDATA_KEY, m_userData);
}

} // namespace orbisk::qel3
