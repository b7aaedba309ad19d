#pragma once

#include "core/base/singleton.h"
#include "core/json/json_serializable.h"
#include "data/economy/study/study_subject_payload.h"
#include "platform/collections/ordered_map.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {

/// A process-wide store of subjects by id, with a JSON form of its own. Main thread only.
class StudySubjectsCache : public Singleton<StudySubjectsCache>, public IJsonSerializable {
public:
    /// Data of a newer version was met, and left unread.
    Event<> OnSerializerVersionOutOfDate;

    int SerializatorVersion() const { return 0; }

    /// Takes the place of a subject with the same id.
    void Add(const StudySubjectPayload::Ptr& payload);
    /// The same, but only if `lastModified` is later than every date given so far.
    void Add(const StudySubjectPayload::Ptr& payload, const DateTime& lastModified);

    Json Serialize() const override;
    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override;

private:
    OrderedMap<int, StudySubjectPayload::Ptr> m_content;
    DateTime m_date{DateTime::UNIX_EPOCH_TICKS};
};

} // namespace orbisk::qel3
