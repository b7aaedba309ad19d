#include "data/catalogue/general/search_item.h"

#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"

namespace orbisk::qel3 {

HttpRequestPtr SearchItemBase::FirstPageRequest(UrlFields query, const UrlFields& after)
{
    query.emplace_back(Constants::FIND_PARAM_OFFSET, "0");
    query.emplace_back(Constants::FIND_PARAM_LIMIT, std::to_string(Constants::MAX_LIMIT_VALUE));
    query.insert(query.end(), after.begin(), after.end());
    return ContainerRequests::PaginatedFind(query);
}

void SearchItemBase::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);

    const Json page = ParseJson(response->Text());
    for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)))
        ReadOrSkip(ToString(), [&] { AddResult(envelope); });

    if (Member(page, Constants::RESPONSE_FIELD_NEXT).is_null())
        FinishLoading();
    else
        ContinueLoading(page);
}

void SearchItemBase::ContinueLoading(const Json& page)
{
    Send(Make<HttpRequest>(Read<Uri>(page, Constants::RESPONSE_FIELD_NEXT)));
}

UrlFields ServiceContainersQuery(ContainerType type)
{
    return {PayloadTypeField(type), {Constants::FIND_PARAM_OWNER_USERNAME, Constants::SPECIAL_USERNAME}};
}

bool ReadOrSkip(std::string_view listName, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const Error& error) {
        LogWarning(fmt::format("{}: skipped what cannot be read: {}", listName, error.what()));
        return false;
    }
}

} // namespace orbisk::qel3
