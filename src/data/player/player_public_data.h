#pragma once

#include "core/loading/downloadable.h"
#include "data/player/player_data.h"

namespace orbisk::qel3 {

// In public_items.h
class ICredentialsData;
class IExperienceData;
class IIndexedInfoData;
class IJsonData;
class INumberData;
class ITextureData;
class IVotesData;
// In data/schools/school_tables.h
class IAssociatedVellacadsData;
class IDutyRequestsData;
class IVellacadDuties;

class TournamentsTable;

/// What everybody may know of one user. Every load asks again for all parts that the loading settings switch on.
/// The set of nobody is ready at once, and all its parts but `Config` are null.
class IPlayerPublicData : public virtual IDownloadable<IPlayerPublicData>, public virtual IPlayerData {
public:
    /// Replaces `VellacadsData` with an empty one, and does not dispose the old.
    virtual void VistalCreateVellacadData() = 0;

    virtual std::shared_ptr<ITextureData> Avatar() const = 0;
    /// The character's.
    virtual std::shared_ptr<IJsonData> Config() const = 0;
    virtual std::shared_ptr<IJsonData> Island() const = 0;
    virtual std::shared_ptr<INumberData> Level() const = 0;
    virtual std::shared_ptr<IExperienceData> Experience() const = 0;
    virtual std::shared_ptr<ICredentialsData> Credentials() const = 0;
    virtual std::shared_ptr<IAssociatedVellacadsData> VellacadsData() const = 0;
    virtual std::shared_ptr<IVotesData> VotesData() const = 0;
    virtual std::shared_ptr<IVellacadDuties> Duties() const = 0;
    virtual std::shared_ptr<IIndexedInfoData> IndexedInfo() const = 0;
    /// The set neither loads nor disposes these two.
    virtual std::shared_ptr<IDutyRequestsData> DutyRequests() const = 0;
    virtual std::shared_ptr<TournamentsTable> Tournaments() const = 0;
};

} // namespace orbisk::qel3
