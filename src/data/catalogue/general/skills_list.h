/*
 * Declares a search item that keeps one container per skill id, while its base class drives the
 * paging and passes each envelope to `AddResult`.
 */
#pragma once

#include "core/containers/json_container.h"
#include "data/catalogue/general/search_item.h"
#include "data/economy/study/skills.h"

#include <map>

namespace orbisk::qel3 {

/// The server's skills.
class Skills : public SearchItem<Skills> {
public:
    explicit Skills(DateTime minDate = DateTime(DateTime::UNIX_EPOCH_TICKS)) : m_minDateTime(minDate) {}

    // Counts distinct ids, so two containers with the same id count once.
    int Count() const { return static_cast<int>(Checked(m_skills).size()); }
    DateTime MinDate() const { return Checked(m_minDateTime); }
    void SetMinDate(DateTime date) { Checked(m_minDateTime) = date; }

protected:
    void DoLoad() override;
    void AddResult(const Json& envelope) override;
    void OnDispose() override;

private:
    DateTime m_minDateTime;
    std::map<int, std::shared_ptr<JsonContainer<SkillPayload>>> m_skills;
};

} // namespace orbisk::qel3
