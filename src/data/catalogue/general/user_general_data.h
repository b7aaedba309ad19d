#pragma once

#include "core/loading/data_item.h"
#include "data/player/player_general_data.h"

#include <vector>

namespace orbisk::qel3 {

class IGeneralDataLoadingSettings;
class Skills;

/// Loads the clock, then the maintenance schedule, and then, side by side, the parts that are switched on.
/// While maintenance is in progress the load fails. Its parts come from the factory.
class UserGeneralData : public DataItem<IPlayerGeneralData>, public virtual IPlayerGeneralData {
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;

    explicit UserGeneralData(Ptr<IGeneralDataLoadingSettings> settings);

    Ptr<ITime> Time() const override { return Checked(m_time); }
    Ptr<IServerMaintenanceSchedule> MaintenanceSchedule() const override { return Checked(m_maintenanceSchedule); }
    Ptr<IGames> GamesData() const override { return Checked(m_gamesData); }
    Ptr<IItems> Items() const override { return Checked(m_items); }
    Ptr<IStudySubjects> Subjects() const override { return Checked(m_subjects); }
    Ptr<ICurriculums> Curriculums() const override { return Checked(m_curriculums); }
    Ptr<IVellacads> VellacadsData() const override { return Checked(m_vellacadsData); }
    Ptr<ITasks> Tasks() const override { return Checked(m_tasks); }
    Ptr<IEducationalProfile> UnautorizedPupilProfile() const override { return Checked(m_unauthorizedPupilProfile); }
    Ptr<Skills> GetSkills() const { return Checked(m_skills); }
    Ptr<IGeneralDataLoadingSettings> GetSettings() const { return Checked(m_settings); }

    void SetItems(Ptr<IItems> items) { Checked(m_items) = std::move(items); }
    void SetSettings(Ptr<IGeneralDataLoadingSettings> settings) { Checked(m_settings) = std::move(settings); }
    void SetUnautorizedPupilProfile(Ptr<IEducationalProfile> profile)
    {
        Checked(m_unauthorizedPupilProfile) = std::move(profile);
    }

    /// Whether something failed to load. A load that maintenance stopped leaves it false.
    bool IsPrevOrCurrentLoadingFailed() const { return Checked(m_hasFailed); }
    bool TimeAndMaintenanceScheduleLoaded() const;

    void LoadVistal(Callback<> onSuccess, Callback<> onFailed) override;
    bool IsVistalLoading() const { return m_vistal.hasStarted; }
    bool IsVistalLoadingFailed() const { return m_vistal.hasFailed; }

    /// Loads the task templates, if they are switched on. A load that has parts running then waits for them too.
    void LoadTasks();

protected:
    void DoLoad() override;
    void OnLoadingProgressHandler(const Json* data) override;
    void OnDispose() override;

private:
    enum class Need { Required, Optional };

    /// The parts of one staged load.
    struct Batch {
        int started = 0;
        int ended = 0;
        int finished = 0;
        bool isFullyStarted = false;
    };

    struct VistalLoad {
        bool hasStarted = false;
        bool hasFailed = false;
        int pending = 0;
        Callback<> onSuccess;
        Callback<> onFailed;
    };

    /// Has `part` loaded, and tells `onEnded` whether it is; unless the staged load has been given up by then.
    template <class T>
    void Await(const Ptr<T>& part, Callback<bool> onEnded);
    template <class T>
    void LoadPart(const Ptr<T>& part, Need need);

    void DoOnTimeEnded(bool isLoaded);
    void DoOnMaintenanceScheduleEnded(bool isLoaded);
    void ContinueLoading();
    void DoOnPartEnded(const IDownloadable<>* part, bool isFinished);
    void UpdateProgress();
    void CheckIfLoadingFinished();
    void Fail();
    void EndVistalStep();

    Ptr<IGeneralDataLoadingSettings> m_settings;
    Ptr<IItems> m_items;
    Ptr<IStudySubjects> m_subjects;
    Ptr<Skills> m_skills;
    Ptr<ITime> m_time;
    Ptr<IGames> m_gamesData;
    Ptr<ICurriculums> m_curriculums;
    Ptr<IServerMaintenanceSchedule> m_maintenanceSchedule;
    Ptr<ITasks> m_tasks;
    Ptr<IVellacads> m_vellacadsData;
    Ptr<IEducationalProfile> m_unauthorizedPupilProfile;

    bool m_hasFailed = false;
    std::optional<Batch> m_batch;
    const IDownloadable<>* m_lastLoadedSubitem = nullptr;
    VistalLoad m_vistal;
};

} // namespace orbisk::qel3
