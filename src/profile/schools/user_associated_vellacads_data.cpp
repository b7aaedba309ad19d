#include "profile/schools/user_associated_vellacads_data.h"

#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

namespace orbisk::qel3 {
namespace {

void AddOnce(std::vector<std::string>& uuids, const std::string& uuid)
{
    if (std::ranges::find(uuids, uuid) == uuids.end())
        uuids.push_back(uuid);
}

template <class Container>
std::shared_ptr<Container> FindByUuid(const std::vector<std::shared_ptr<Container>>& containers, std::string_view uuid)
{
    const auto found = std::ranges::find(containers, uuid, &Container::UUID);
    return found == containers.end() ? nullptr : *found;
}

} // namespace

std::shared_ptr<JsonContainer<GroupDataPayload>> UserAssociatedVellacadsData::GetGroup(std::string_view uuid) const
{
    return FindByUuid(m_groups.loaded, uuid);
}

std::shared_ptr<JsonContainer<SchoolDataPayload>> UserAssociatedVellacadsData::GetSchool(std::string_view uuid) const
{
    return FindByUuid(m_schools.loaded, uuid);
}

std::shared_ptr<JsonContainer<SchoolDataPayload>> UserAssociatedVellacadsData::GetSchool(int index) const
{
    return Indexator(m_schools.loaded)[index];
}

void UserAssociatedVellacadsData::Reinit(const IVellacadDuties& duties)
{
    m_schools = {};
    m_groups = {};
    Abort();
    for (const DutyContainerPtr& duty : duties.AllDuties().value_or(Indexator<DutyContainerPtr>())) {
        AddAssociatedSchool(duty->Payload()->SchoolUUID());
        AddAssociatedGroup(duty->Payload()->GroupUUID());
    }
}

void UserAssociatedVellacadsData::AddAssociatedSchool(const std::string& uuid)
{
    AddOnce(m_schools.uuids, uuid);
}

void UserAssociatedVellacadsData::AddAssociatedGroup(const std::string& uuid)
{
    if (!uuid.empty())
        AddOnce(m_groups.uuids, uuid);
}

void UserAssociatedVellacadsData::AddAssociatedSchools(const std::vector<std::string>& uuids)
{
    for (const std::string& uuid : uuids)
        AddAssociatedSchool(uuid);
}

void UserAssociatedVellacadsData::AddAssociatedGroups(const std::vector<std::string>& uuids)
{
    for (const std::string& uuid : uuids)
        AddAssociatedGroup(uuid);
}

void UserAssociatedVellacadsData::Clear()
{
    m_schools = {};
    m_groups = {};
    Fail();
}

void UserAssociatedVellacadsData::DoLoad()
{
    LogInfo("Loading school list from inet");
    m_schools.loaded.clear();
    m_groups.loaded.clear();
    m_outstanding = m_schools.uuids.size() + m_groups.uuids.size();
    if (m_outstanding == 0)
        return CheckEnd();

    // All are made before the first goes out: making one can throw, and sending one can end the load.
    std::vector<Fetch> fetches;
    Plan(m_schools, fetches);
    Plan(m_groups, fetches);
    const unsigned load = LoadGeneration();
    for (const Fetch& fetch : fetches) {
        if (load == LoadGeneration() && IsLoading())
            Send(fetch.request, fetch.onAnswer, {.authorized = false});
    }
}

template <class Payload>
void UserAssociatedVellacadsData::Plan(Table<Payload>& table, std::vector<Fetch>& fetches)
{
    const auto onAnswer = [this, &table](const HttpRequestPtr&, const HttpResponsePtr& response) {
        if (!IsLoading()) // A throttled request ends a second time, after it has failed the load.
            return;
        const auto read = [&] { table.loaded.push_back(Make<JsonContainer<Payload>>(response->Text())); };
        if (!IsSuccess(response) || !Guarded("Reading a school or a group", read))
            return Fail();
        --m_outstanding;
        CheckEnd();
    };
    for (const std::string& uuid : table.uuids)
        fetches.push_back({ContainerRequests::Get(uuid), {this, onAnswer}});
}

void UserAssociatedVellacadsData::CheckEnd()
{
    if constexpr (Constants::QEL_DEBUG_CONSOLE)
        LogInfo(m_outstanding == 0 ? "UserAssotoatedSchools Loaded"
                                   : "UserAssotoatedSchools Not Loaded - m_requests: " + std::to_string(m_outstanding));
    if (m_outstanding == 0)
        SetIsReady(true);
}

void UserAssociatedVellacadsData::Fail()
{
    for (const HttpRequestPtr& request : Requests()) {
        request->Dispose();
        ForgetRequest(request);
    }
    SetIsReady(false);
}

} // namespace orbisk::qel3
