#pragma once

#include "core/loading/downloadable.h"

#include <memory>

namespace orbisk::qel3 {

class ICurriculums;
class IEducationalProfile;
class IGames;
class IItems;
class IServerMaintenanceSchedule;
class IStudySubjects;
class ITasks;
class ITime;
class IVellacads;

/// Everything on one server that is the same for all users. Each part is there from the start, loaded or not.
class IPlayerGeneralData : public virtual IDownloadable<IPlayerGeneralData> {
public:
    virtual std::shared_ptr<ITime> Time() const = 0;
    virtual std::shared_ptr<IServerMaintenanceSchedule> MaintenanceSchedule() const = 0;
    virtual std::shared_ptr<IGames> GamesData() const = 0;
    virtual std::shared_ptr<IItems> Items() const = 0;
    virtual std::shared_ptr<IStudySubjects> Subjects() const = 0;
    virtual std::shared_ptr<ICurriculums> Curriculums() const = 0;
    virtual std::shared_ptr<IVellacads> VellacadsData() const = 0;
    virtual std::shared_ptr<ITasks> Tasks() const = 0;

    /// What stands for the pupil while nobody is signed in. Null unless somebody has set it.
    virtual std::shared_ptr<IEducationalProfile> UnautorizedPupilProfile() const = 0;

    /// Loads the subjects, the catalogue and the curriculums, whatever the switches say, and reports when all three
    /// have ended. It works once: a later call does nothing and calls nothing back.
    virtual void LoadVistal(Callback<> onSuccess, Callback<> onFailed) = 0;
};

} // namespace orbisk::qel3
