/*
 * Sets up the paged search for lessons once, in the constructor, which therefore throws if the
 * selected server names no target school.
 */
#include "data/catalogue/tutoring/lessons.h"

#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"

namespace orbisk::qel3 {

namespace {

constexpr int PAGE_SIZE = 10;
constexpr int KEEP_ALL_PAGES = 0;

} // namespace

Lessons::Lessons() : m_all(Make<PaginableDownloader<LessonContainer>>())
{
    // The version filter asks for at most 4, the newest layout that LessonPayload reads, so newer
    // lessons are left out by the search.
    m_all->Reinit(PAGE_SIZE, KEEP_ALL_PAGES,
                  {PayloadTypeField(ContainerType::QEL3YulmLesson),
                   {Constants::FIND_PARAM_PERM, Constants::PERMISSION_PUBLIC},
                   {Constants::FIND_PARAM_PAYLOAD_SCHOOL, TargetSchoolUUID()},
                   {MAX_SERIALIZER_VERSION_KEY, std::to_string(LessonPayload::GetSerializerVersion())}});
}

} // namespace orbisk::qel3
