/*
 * Brings up a player's general data in stages: the clock, the maintenance schedule built on that
 * clock, then a batch of parts that load at the same time. Each stage waits through `Await`, which
 * compares load generations, so that an answer to an abandoned load changes nothing. The batch
 * counts the parts started and ended, and closes once all are started and as many have ended.
 * `LoadVistal` runs beside this with counters of its own, while `LoadTasks` joins an open batch or
 * loads by itself.
 */
#include "data/catalogue/general/user_general_data.h"

#include "connection/maintenance/maintenance_schedule.h"
#include "connection/time/time_source.h"
#include "core/factory.h"
#include "core/loading/preparer.h"
#include "core/log/debugger.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/skills_list.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/catalogue/general/tasks.h"
#include "data/catalogue/general/vellacads.h"
#include "data/catalogue/items/items.h"
#include "data/player/loading_settings.h"

namespace orbisk::qel3 {

namespace {

/// Tells that every part is there and that the end is still to be announced.
constexpr float ALMOST_DONE = 0.999f;

template <class T>
void DisposeAndDrop(std::shared_ptr<T>& part)
{
    // The member is null before `Dispose` runs, so code reached from there cannot find a
    // half-disposed part, and a second call does nothing. The local pointer keeps the part alive
    // until `Dispose` returns.
    if (const auto dropped = std::exchange(part, nullptr))
        dropped->Dispose();
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// `m_time` must stay declared before `m_maintenanceSchedule`, which is created from it.
UserGeneralData::UserGeneralData(Ptr<IGeneralDataLoadingSettings> settings)
    : m_settings(std::move(settings)),
      m_items(Factory::Instance().CreateItemsData()),
      m_subjects(Factory::Instance().CreateStudySubjectsData()),
      m_skills(Make<Skills>()),
      m_time(Factory::Instance().CreateTimeData()),
      m_gamesData(Factory::Instance().CreateGamesData()),
      m_curriculums(Factory::Instance().CreateCurriculumsData()),
      m_maintenanceSchedule(Factory::Instance().CreateMaintenanceSchedule(m_time)),
      m_tasks(Factory::Instance().CreateTasks()),
      m_vellacadsData(Factory::Instance().CreateVellacads())
{}

bool UserGeneralData::TimeAndMaintenanceScheduleLoaded() const
{
    return Time()->IsReady() && MaintenanceSchedule()->IsReady();
}

template <class T>
void UserGeneralData::Await(const Ptr<T>& part, Callback<bool> onEnded)
{
    // Both outcomes pass through one check. If a new load has begun since the part was asked for,
    // the numbers differ and `onEnded` is not called, so a late answer cannot be counted in the
    // newer batch.
    const auto report = [this, onEnded = std::move(onEnded), generation = LoadGeneration()](bool isLoaded) {
        if (generation == LoadGeneration())
            onEnded(isLoaded);
    };
    Preparer(part).Prepare({this, [report] { report(true); }}, {this, [report] { report(false); }});
}

void UserGeneralData::DoLoad()
{
    // Clears what an earlier load left, including a batch that was given up halfway.
    m_hasFailed = false;
    m_batch.reset();
    Await(m_time, {this, &UserGeneralData::DoOnTimeEnded});
}

void UserGeneralData::DoOnTimeEnded(bool isLoaded)
{
    if (isLoaded)
        Await(m_maintenanceSchedule, {this, &UserGeneralData::DoOnMaintenanceScheduleEnded});
    else
        Fail();
}

void UserGeneralData::DoOnMaintenanceScheduleEnded(bool isLoaded)
{
    // Maintenance in progress ends the load without `Fail()`, because nothing went wrong in
    // loading.
    if (!isLoaded)
        Fail();
    else if (m_maintenanceSchedule->Status() == MaintenanceStatus::InProgress)
        SetIsReady(false);
    else
        ContinueLoading();
}

void UserGeneralData::Fail()
{
    m_hasFailed = true;
    SetIsReady(false);
}

void UserGeneralData::ContinueLoading()
{
    const unsigned generation = LoadGeneration();
    // A part may end at once, and whoever hears of that may give this load up.
    const auto start = [&](GeneralDataPart kind, const auto& part, Need need = Need::Required) {
        // Checked again for each part: once an earlier one has caused this load to be given up,
        // the rest are not started.
        if (generation == LoadGeneration() && m_settings->IsEnabled(kind))
            LoadPart(part, need);
    };

    // The batch exists only from here on, so `LoadTasks` called while the clock or the schedule is
    // still loading does not join it.
    m_batch = Batch();
    start(GeneralDataPart::GamesData, m_gamesData);
    start(GeneralDataPart::Curriculums, m_curriculums);
    start(GeneralDataPart::StudySubjectsData, m_subjects);
    start(GeneralDataPart::ItemsData, m_items);
    start(GeneralDataPart::SkillsData, m_skills);
    start(GeneralDataPart::Vellacads, m_vellacadsData, Need::Optional);
    if (generation == LoadGeneration()) {
        // Until this is set the batch cannot close. Otherwise a first part that ends at once would
        // make one started and one ended, and the load would finish before the second part was
        // asked for. The call below covers the case where all have ended already.
        m_batch->isFullyStarted = true;
        CheckIfLoadingFinished();
    }
}

template <class T>
void UserGeneralData::LoadPart(const Ptr<T>& part, Need need)
{
    if constexpr (std::same_as<T, IStudySubjects>) {
        Debugger::Log(part->IsReady() ? "Subjects is ready = run do on loaded"
                                      : "Subjects not ready = subscribe and run load");
    }
    // Counted before the wait begins, since the part may end inside `Await`.
    ++m_batch->started;
    // An optional part that fails is reported as finished: it counts towards progress and does not
    // fail the load.
    Await(part, {this, [this, item = part.get(), need](bool isLoaded) {
                     DoOnPartEnded(item, isLoaded || need == Need::Optional);
                 }});
}

void UserGeneralData::LoadTasks()
{
    if (!GetSettings()->IsTasksLoadingEnabled())
        return;
    // In an open batch the tasks become one more required part. Otherwise they load alone, and a
    // failure only sets the flag.
    if (m_batch && IsLoading())
        LoadPart(m_tasks, Need::Required);
    else if (!m_tasks->IsReady())
        m_tasks->Load({}, {this, [this] { m_hasFailed = true; }});
}

void UserGeneralData::DoOnPartEnded(const IDownloadable<>* part, bool isFinished)
{
    const unsigned generation = LoadGeneration();
    ++m_batch->ended;
    if (isFinished) {
        ++m_batch->finished;
        m_lastLoadedSubitem = part;
        UpdateProgress();
    } else {
        m_hasFailed = true;
    }
    // `UpdateProgress` can reach listeners who start another load. The batch would then no longer
    // be the one counted above, so it is left alone.
    if (generation == LoadGeneration())
        CheckIfLoadingFinished();
}

void UserGeneralData::UpdateProgress()
{
    // Two parts finished of five give 0.4; five of five give 0.999 and not 1, because the load has
    // yet to be announced as ended. A failed required part never counts as finished.
    const bool isAllThere = m_batch->finished == m_batch->started;
    SetProgress01(isAllThere ? ALMOST_DONE
                             : static_cast<float>(m_batch->finished) / static_cast<float>(m_batch->started));
}

void UserGeneralData::OnLoadingProgressHandler(const Json* data)
{
    // Keeps this object alive through the base handler, since a member is written after it.
    const auto self = KeepAlive();
    DataItem::OnLoadingProgressHandler(data);
    m_lastLoadedSubitem = nullptr;
}

void UserGeneralData::CheckIfLoadingFinished()
{
    if (!m_batch || !m_batch->isFullyStarted || m_batch->ended < m_batch->started)
        return;
    // Dropped before the announcement, so that whoever hears it and calls `LoadTasks` does not add
    // a part to a batch that has closed.
    m_batch.reset();
    SetIsReady(!m_hasFailed);
}

void UserGeneralData::LoadVistal(Callback<> onSuccess, Callback<> onFailed)
{
    // Only the first call has an effect; the callbacks of a later one are not kept.
    if (Checked(m_vistal).hasStarted)
        return;
    // This call counts as one step, so that a part which is there already cannot end the whole.
    m_vistal = {.hasStarted = true, .pending = 1, .onSuccess = std::move(onSuccess), .onFailed = std::move(onFailed)};

    const auto load = [this](const auto& part) {
        ++m_vistal.pending;
        Preparer(part).Prepare({this, &UserGeneralData::EndVistalStep}, {this, [this] {
                                                                             m_vistal.hasFailed = true;
                                                                             EndVistalStep();
                                                                         }});
    };
    load(m_subjects);
    load(m_gamesData);
    load(m_curriculums);
    // Gives back the step counted at the start. If all three parts are there already, `pending`
    // goes 1, 2, 1, 2, 1, 2, 1 and reaches 0 only here.
    EndVistalStep();
}

void UserGeneralData::EndVistalStep()
{
    // The step is counted off even after disposal, but then neither callback is called. One failed
    // part is enough for `onFailed`, which still waits until the other parts have ended.
    if (--m_vistal.pending == 0 && !IsDisposed())
        (m_vistal.hasFailed ? m_vistal.onFailed : m_vistal.onSuccess)();
}

void UserGeneralData::OnDispose()
{
    DisposeAndDrop(m_items);
    DisposeAndDrop(m_subjects);
    DisposeAndDrop(m_skills);
    DisposeAndDrop(m_time);
    DisposeAndDrop(m_gamesData);
    DisposeAndDrop(m_maintenanceSchedule);
    DataItem::OnDispose();
}

} // namespace orbisk::qel3
