#pragma once

#include "core/containers/json_container.h"
#include "data/catalogue/general/search_item.h"
#include "data/economy/packed_text.h"
#include "data/economy/study/study_subject_payload.h"
#include "platform/collections/ordered_map.h"

#include <mutex>

namespace orbisk::qel3 {

using StudySubjectContainer = JsonContainer<StudySubjectPayload>;

class IStudySubjects : public virtual IDownloadable<IStudySubjects>, public virtual ICachable {
public:
    /// Throws KeyNotFoundError.
    virtual std::shared_ptr<StudySubjectContainer> Item(int id) const = 0;
    virtual bool Contains(int id) const = 0;
    virtual int Count() const = 0;
    /// In the order in which they first arrived.
    virtual std::vector<int> Ids() const = 0;

    /// The leaf and then everything above it, parent by parent. A subject that two parents lead to is there twice.
    virtual std::vector<StudySubjectPayload::Ptr> GetSubtree(const StudySubjectPayload::Ptr& leaf) const = 0;

    virtual DateTime MinDate() const = 0;
    /// An earlier date is ignored.
    virtual void SetMinDate(DateTime date) = 0;
};

/// The subjects of the current profile's general data; null unless they are ready.
std::shared_ptr<IStudySubjects> ReadyStudySubjects();

/// The server's study subjects, which are linked into their tree at the end of each load.
/// The cache fills the list, but neither links it nor makes it ready. Storing may run on any thread.
class StudySubjects : public SearchItem<IStudySubjects>, public virtual IStudySubjects {
public:
    std::shared_ptr<StudySubjectContainer> Item(int id) const override;
    bool Contains(int id) const override;
    int Count() const override;
    std::vector<int> Ids() const override;
    std::vector<StudySubjectPayload::Ptr> GetSubtree(const StudySubjectPayload::Ptr& leaf) const override;
    DateTime MinDate() const override;
    void SetMinDate(DateTime date) override;

    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;
    /// Reads and makes the kept subjects on a worker, and adds them on the main thread, as `LoadCache` would have, at
    /// the end; a disposal, a load or a newer reading started meanwhile drops them, and the callback hears a failure.
    /// Main thread only.
    void LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback) override;

protected:
    void DoLoad() override;
    void AddResult(const Json& envelope) override { AddLoadedSubject(envelope, true); }
    void FinishLoading() override;
    void OnDispose() override;

private:
    struct Entry {
        std::shared_ptr<StudySubjectContainer> container;
        /// The envelope as it came, as packed compact text for the cache.
        PackedText source;
    };

    /// The kept subjects as read, in their order, each made.
    struct KeptList {
        bool exists = false;
        std::vector<std::pair<int, Entry>> entries;
        DateTime minDate{DateTime::UNIX_EPOCH_TICKS};
    };

    void AddLoadedSubject(const Json& envelope, bool rewrite);
    KeptList ReadKept(const CachingToolsSet& toolSet);
    /// A subject held already stays, as one the server sent twice does.
    void TakeKept(KeptList kept);

    /// Held across file operations, and taken before `m_mutex`, so that a lookup never waits for the disk.
    std::mutex m_filesMutex;
    mutable std::mutex m_mutex;
    OrderedMap<int, Entry> m_subjects;
    /// When the subjects held were last asked for, on the server's clock: raised at the end of each load to the time
    /// at which it asked, and kept as the cache's date.
    DateTime m_minDateTime{DateTime::UNIX_EPOCH_TICKS};
    /// The server's time when the running load asked, if it was known; read on the main thread only.
    std::optional<DateTime> m_askedAt;
    /// Counts the readings and loads begun, and disposal, so that a reading's result knows whether it is still wanted.
    /// Main thread only.
    unsigned m_cacheReading = 0;
};

} // namespace orbisk::qel3
