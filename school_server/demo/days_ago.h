#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// Sets the school's clock back while it lives, so that the ordinary rules can write the past.
class DaysAgo {
public:
    DaysAgo(School& school, int days) : m_school(school), m_seconds(days * DAY) { m_school.AdvanceClock(-m_seconds); }
    ~DaysAgo() { m_school.AdvanceClock(m_seconds); }
    DaysAgo(const DaysAgo&) = delete;
    DaysAgo& operator=(const DaysAgo&) = delete;

private:
    School& m_school;
    int m_seconds;
};

} // namespace orbisk::school
