#pragma once

#include "core/loading/data_item.h"
#include "data/schools/school_tables.h"

#include <mutex>

namespace orbisk::qel3 {

/// Loads a user's duties, one page after the other.
/// "Unexpired" is judged by the server's time when the table was made, however often it loads.
class UserVellacadDuties : public DataItem<IVellacadDuties>, public virtual IVellacadDuties {
public:
    explicit UserVellacadDuties(const std::string& username);

    std::shared_ptr<Pages> Data() const override { return m_duties; }
    std::optional<Indexator<DutyContainerPtr>> AllDuties() const override;
    std::optional<Indexator<DutyContainerPtr>> GetDutyBySchool(std::string_view schoolUUID) const override;

private:
    void DoLoad() override;
    void LoadPage(int number);
    void TakePage(const ContainersPageLoadedArgs<JsonContainer<DutyPayload>>& page);

    const std::shared_ptr<Pages> m_duties;

    mutable std::mutex m_mutex;
    std::optional<std::vector<DutyContainerPtr>> m_allDuties;
};

} // namespace orbisk::qel3
