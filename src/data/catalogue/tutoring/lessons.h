#pragma once

#include "core/containers/json_container.h"
#include "core/paging/paginable_downloader.h"
#include "data/catalogue/tutoring/lesson_payload.h"

namespace orbisk::qel3 {

using LessonContainer = JsonContainer<LessonPayload>;

class ILessons {
public:
    virtual ~ILessons() = default;

    /// The public lessons of the target school, ten to a page.
    virtual std::shared_ptr<PaginableDownloader<LessonContainer>> All() const = 0;
};

/// Keeps to the school that was the target when it was made.
class Lessons : public ILessons {
public:
    static constexpr char MAX_SERIALIZER_VERSION_KEY[] = "payload__value__sv__lte";

    Lessons();

    std::shared_ptr<PaginableDownloader<LessonContainer>> All() const override { return m_all; }

private:
    std::shared_ptr<PaginableDownloader<LessonContainer>> m_all;
};

} // namespace orbisk::qel3
