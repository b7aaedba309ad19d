#pragma once

#include "core/containers/json_container.h"
#include "core/loading/data_item.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/economy/packed_text.h"
#include "data/economy/versioned_value.h"

#include <mutex>

namespace orbisk::qel3 {

using CurriculumContainer = JsonContainer<CurriculumInfo>;

/// One entry of the list of curriculums, and the loader of its tree. An inactive one refuses to load, with
/// NotImplementedError. The cache operations may run on any thread, and do not make it ready.
///
/// A large downloaded tree is read on a worker, since a large school's takes a third of a second, and handed to the
/// main thread whole; the load ends then. An abort, a dispose or another load meanwhile drops what the worker read.
/// A small one is read in the turn in which it arrives.
class SingleCurriculumData : public DataItem<SingleCurriculumData>, public VersionedValue {
public:
    const std::string& TechName() const { return Checked(m_techName); }
    void SetTechName(std::string name) { Checked(m_techName) = std::move(name); }
    const std::string& UUID() const { return Checked(m_uuid); }
    void SetUUID(std::string uuid) { Checked(m_uuid) = std::move(uuid); }
    bool IsActive() const { return Checked(m_isActive); }

    /// Null until it has been loaded. A later load replaces it only by a newer one.
    std::shared_ptr<CurriculumContainer> Curriculum() const;

    /// The same entry, not loaded.
    std::shared_ptr<SingleCurriculumData> Copy() const;

    /// Reads nothing once the entry has a curriculum's text.
    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;

protected:
    void MapFields(const JsonFields& fields) override;
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;

private:
    /// A tree read from an answer, or what reading it threw.
    struct Reading {
        std::shared_ptr<CurriculumContainer> curriculum;
        PackedText source;
        std::exception_ptr error;
    };

    static Reading Read(std::string_view source);
    /// Main thread: ends the load `load` with what the worker read, unless that load is over.
    void HandOver(Reading& reading, unsigned load);

    // These need the lock.
    void TakeSource(std::string_view source);
    void Take(Reading reading);
    void Replace(std::shared_ptr<CurriculumContainer> value);

    /// Nothing for a uuid that would lead out of the cache's folder.
    std::optional<std::string> CacheKey() const;

    std::string m_techName;
    std::string m_uuid;
    bool m_isActive = false;

    mutable std::mutex m_mutex;
    std::shared_ptr<CurriculumContainer> m_curriculum;
    /// The answer as received, for the cache; packed, since a large school's curriculum is megabytes of text.
    PackedText m_source;
};

} // namespace orbisk::qel3
