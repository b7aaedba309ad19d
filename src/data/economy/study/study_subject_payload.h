#pragma once

#include "core/json/qel3_json_object.h"
#include "core/values/localized_string.h"
#include "core/values/user_data.h"

#include <unordered_map>

namespace orbisk::qel3 {

/// A school subject, or a part of one. Create it with `Make`; main thread only.
///
/// Reading a subject enters it in the runtime's cache by id. Once all are read, `Link` on each builds the tree. The
/// links own nothing: a subject that was replaced in the cache and dropped by its holder leaves the lists.
class StudySubjectPayload : public QEL3JsonObject, public virtual Owner {
public:
    static constexpr int DEFAULT_ID = -1;
    static constexpr char ID_KEY[] = "id";
    static constexpr char NAME_KEY[] = "name";
    static constexpr char ICONT_NAME_KEY[] = "icon_name";
    static constexpr char ASSOCIATED_IDS_KEY[] = "associated_ids";
    static constexpr char USERDATA_KEY[] = "userdata";

    using Ptr = std::shared_ptr<StudySubjectPayload>;

    /// The subject that was last read with this id; or else null, with a warning.
    static Ptr GetInstance(int id);

    int SerializatorVersion() const override { return 2; }

    int Id() const { return Checked(m_id); }
    const LocalizedString& Name() const { return Checked(m_name); }
    const std::string& IconName() const { return Checked(m_iconName); }
    /// The ids of its parents.
    const std::vector<int>& AssociatedIds() const { return Checked(m_associatedIds); }
    IUserData& Userdata() { return Checked(m_userData); }
    const IUserData& Userdata() const { return Checked(m_userData); }

    void SetId(int id) { Checked(m_id) = id; }
    void SetName(LocalizedString name) { Checked(m_name) = std::move(name); }
    void SetIconName(std::string name) { Checked(m_iconName) = std::move(name); }

    /// Empty for a top-level subject.
    std::vector<Ptr> Parents() const;
    /// Whether `Parents` has any, without making the list.
    bool HasParents() const;
    std::vector<Ptr> Children() const;
    /// The children that a `CurriculumInfo` has, in its order. A template, because curriculums build on subjects.
    template <class Curriculum>
    std::vector<Ptr> GetChildren(const Curriculum& curriculum) const
    {
        std::vector<int> ids;
        for (const auto& subject : curriculum.SubItems())
            ids.push_back(subject->SubjectId());
        return ChildrenAmong(ids);
    }

    /// Finds the parents anew, and enters this subject among the children of each.
    void Link();
    /// Appends the child, in place of any that has the same id. A child's id is taken as it was when it was linked.
    void LinkToChild(const Ptr& child);
    /// Makes this the cached subject of its id, if it has one.
    void UpdateCache();

    void DeserializeVersion(const Json& json, int version) override;

private:
    void MapFields(const JsonFields& fields) override;
    std::vector<Ptr> ChildrenAmong(const std::vector<int>& ids) const;
    /// Closes the gaps that replaced and dropped children leave in the links.
    void CompactChildren();

    int m_id = DEFAULT_ID;
    LocalizedString m_name;
    std::string m_iconName = "000_default";
    std::vector<int> m_associatedIds;
    std::vector<std::weak_ptr<StudySubjectPayload>> m_parents;
    /// In the order they were linked; a child that was linked again leaves an empty link where it stood.
    std::vector<std::weak_ptr<StudySubjectPayload>> m_children;
    /// Where each child's link is, by id: a top subject of a large school has thousands of children, each linked
    /// again at every load of the subjects.
    std::unordered_map<int, std::size_t> m_childAt;
    UserData m_userData;
};

} // namespace orbisk::qel3
