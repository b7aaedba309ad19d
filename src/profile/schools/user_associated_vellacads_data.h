#pragma once

#include "core/loading/data_item.h"
#include "data/schools/school_tables.h"

namespace orbisk::qel3 {

/// Fetches all of its schools and groups at once, without credentials. The first failure ends the load.
class UserAssociatedVellacadsData : public DataItem<IAssociatedVellacadsData>, public virtual IAssociatedVellacadsData {
public:
    int SchoolsCount() const override { return static_cast<int>(m_schools.loaded.size()); }
    std::shared_ptr<JsonContainer<GroupDataPayload>> GetGroup(std::string_view uuid) const override;
    std::shared_ptr<JsonContainer<SchoolDataPayload>> GetSchool(std::string_view uuid) const override;
    std::shared_ptr<JsonContainer<SchoolDataPayload>> GetSchool(int index) const override;
    void Reinit(const IVellacadDuties& duties) override;

    /// Each uuid is fetched once, however often it is added. An empty group is no group.
    void AddAssociatedSchool(const std::string& uuid);
    void AddAssociatedGroup(const std::string& uuid);
    void AddAssociatedSchools(const std::vector<std::string>& uuids);
    void AddAssociatedGroups(const std::vector<std::string>& uuids);

    /// Forgets everything. A running load ends as failed.
    void Clear();

private:
    template <class Payload>
    struct Table {
        std::vector<std::string> uuids;
        std::vector<std::shared_ptr<JsonContainer<Payload>>> loaded;
    };

    struct Fetch {
        HttpRequestPtr request;
        AnswerHandler onAnswer;
    };

    void DoLoad() override;
    template <class Payload>
    void Plan(Table<Payload>& table, std::vector<Fetch>& fetches);
    void CheckEnd();
    void Fail();

    Table<SchoolDataPayload> m_schools;
    Table<GroupDataPayload> m_groups;
    std::size_t m_outstanding = 0;
};

} // namespace orbisk::qel3
