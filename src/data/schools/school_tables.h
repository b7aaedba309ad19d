#pragma once

#include "core/loading/downloadable.h"
#include "core/paging/paginable.h"
#include "data/schools/duty_payload.h"
#include "data/schools/duty_request_payload.h"

namespace orbisk::qel3 {

/// A user's unexpired duties.
class IVellacadDuties : public virtual IDownloadable<IVellacadDuties> {
public:
    using Pages = IPaginableDownloader<JsonContainer<DutyPayload>>;

    /// For callers that walk the pages themselves.
    virtual std::shared_ptr<Pages> Data() const = 0;

    /// In the server's order; none until the running or last load has its first page. These two are safe on any thread.
    virtual std::optional<Indexator<DutyContainerPtr>> AllDuties() const = 0;
    virtual std::optional<Indexator<DutyContainerPtr>> GetDutyBySchool(std::string_view schoolUUID) const = 0;
};

/// A user's duty requests: one search for each status. It loads nothing by itself.
class IDutyRequestsData {
public:
    using Pages = IPaginableDownloader<JsonContainer<DutyRequestPayload>>;

    virtual ~IDutyRequestsData() = default;

    /// Null for `Unknown`.
    virtual std::shared_ptr<Pages> Item(DutyRequestStatusType status) const = 0;
};

/// The schools and groups that a user's duties name.
class IAssociatedVellacadsData : public virtual IDownloadable<IAssociatedVellacadsData> {
public:
    virtual int SchoolsCount() const = 0;

    /// Null if it is not loaded.
    virtual std::shared_ptr<JsonContainer<GroupDataPayload>> GetGroup(std::string_view uuid) const = 0;
    virtual std::shared_ptr<JsonContainer<SchoolDataPayload>> GetSchool(std::string_view uuid) const = 0;
    /// In the order of arrival. Throws OutOfRangeError.
    virtual std::shared_ptr<JsonContainer<SchoolDataPayload>> GetSchool(int index) const = 0;

    /// Drops what is loaded, aborts a running load, and takes from `duties` what the next load is to fetch.
    virtual void Reinit(const IVellacadDuties& duties) = 0;
};

} // namespace orbisk::qel3
