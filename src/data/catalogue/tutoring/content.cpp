/*
 * Delays making Lessons until the first call; its constructor already looks up the selected
 * server's target school.
 */
#include "data/catalogue/tutoring/content.h"

#include "data/catalogue/tutoring/lessons.h"

namespace orbisk::qel3 {

std::shared_ptr<ILessons> Content::GetLessons()
{
    if (!m_lessons)
        m_lessons = Make<Lessons>();
    return m_lessons;
}

} // namespace orbisk::qel3
