#include "profile/schools/user_vellacad_duties.h"

#include "connection/time/server_time.h"
#include "connection/time/server_time_state.h"
#include "core/paging/paginable_downloader.h"
#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"

namespace orbisk::qel3 {
namespace {

constexpr int PAGE_SIZE = 10;

} // namespace

UserVellacadDuties::UserVellacadDuties(const std::string& username)
    : m_duties(Make<PaginableDownloader<JsonContainer<DutyPayload>>>())
{
    const int now = ServerTime::DateTimeToUnixTimeStamp(ServerTimeState::Instance().Value());
    m_duties->Reinit(PAGE_SIZE, 0,
                     {PayloadTypeField(ContainerType::VellacadDuty),
                      {Constants::FIND_PARAM_OWNER_USERNAME, username},
                      {"payload__value__exp_date__gt", std::to_string(now)},
                      {Constants::FIND_PARAM_PERM, Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY}});
}

std::optional<Indexator<DutyContainerPtr>> UserVellacadDuties::AllDuties() const
{
    const std::scoped_lock lock(m_mutex);
    return m_allDuties;
}

std::optional<Indexator<DutyContainerPtr>> UserVellacadDuties::GetDutyBySchool(std::string_view schoolUUID) const
{
    const auto all = AllDuties();
    if (!all)
        return std::nullopt;
    std::vector<DutyContainerPtr> duties = all->ToList();
    std::erase_if(duties, [&](const DutyContainerPtr& duty) { return duty->Payload()->SchoolUUID() != schoolUUID; });
    return duties;
}

void UserVellacadDuties::DoLoad()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_allDuties.reset();
    }
    m_duties->Reinit(PAGE_SIZE);
    LoadPage(1);
}

void UserVellacadDuties::LoadPage(int number)
{
    const auto isAwaited = [this, load = LoadGeneration()] { return load == LoadGeneration() && !IsDisposed(); };
    m_duties->LoadPage(number,
                       {this,
                        [this, isAwaited](const ContainersPageLoadedArgs<JsonContainer<DutyPayload>>& page) {
                            if (isAwaited())
                                TakePage(page);
                        }},
                       {this, [this, isAwaited] {
                            if (isAwaited())
                                SetIsReady(false);
                        }});
}

void UserVellacadDuties::TakePage(const ContainersPageLoadedArgs<JsonContainer<DutyPayload>>& page)
{
    m_duties->MoveTo(page.Number);
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_allDuties)
            m_allDuties.emplace();
        m_allDuties->insert(m_allDuties->end(), page.Page.begin(), page.Page.end());
    }
    if (page.Number >= m_duties->Count())
        return SetIsReady(true);

    const unsigned load = LoadGeneration();
    SetProgress01(static_cast<float>(page.Number) / static_cast<float>(m_duties->Count()));
    if (load == LoadGeneration())
        LoadPage(page.Number + 1);
}

} // namespace orbisk::qel3
