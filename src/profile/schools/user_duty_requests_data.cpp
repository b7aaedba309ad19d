#include "profile/schools/user_duty_requests_data.h"

#include "core/paging/paginable_downloader.h"
#include "core/paging/paginable_filter.h"
#include "core/service/auth.h"
#include "core/service/constants.h"

namespace orbisk::qel3 {
namespace {

constexpr int PAGE_SIZE = 10;

} // namespace

UserDutyRequestsData::UserDutyRequestsData() : UserDutyRequestsData(Auth::Instance().Username()) {}

UserDutyRequestsData::UserDutyRequestsData(const std::string& username)
{
    using enum DutyRequestStatusType;
    for (const DutyRequestStatusType status : {Active, Approved, Rejected, Canceled}) {
        const auto pages = Make<PaginableDownloader<JsonContainer<DutyRequestPayload>>>();
        pages->Reinit(PAGE_SIZE, 0,
                      {PayloadTypeField(ContainerType::VellacadDutyRequest),
                       {"payload__value__username", username},
                       {"payload__value__status", std::to_string(static_cast<int>(status))},
                       {Constants::FIND_PARAM_PERM, Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY}});
        m_paginators.emplace(status, pages);
    }
}

std::shared_ptr<IDutyRequestsData::Pages> UserDutyRequestsData::Item(DutyRequestStatusType status) const
{
    const auto found = m_paginators.find(status);
    return found == m_paginators.end() ? nullptr : found->second;
}

} // namespace orbisk::qel3
