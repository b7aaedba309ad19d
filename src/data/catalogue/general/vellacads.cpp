/*
 * Fetches the schools with a single unauthorized request and keeps them as a list to be searched
 * by uuid. A load empties the list first, so after a failed one it stays empty.
 */
#include "data/catalogue/general/vellacads.h"

#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "data/catalogue/general/search_item.h"
#include "data/schools/school_data_payload.h"
#include "platform/http/http_request.h"

namespace orbisk::qel3 {

IVellacads::SchoolPtr Vellacads::Item(const std::string& uuid) const
{
    const auto found = std::ranges::find(Checked(m_schools), uuid, &ContainerEnvelope::UUID);
    return found == m_schools.end() ? nullptr : *found;
}

void Vellacads::DoLoad()
{
    DisposeSchools();
    Send(ContainerRequests::Find({{Constants::FIND_PARAM_CONTAINER_NAME, Constants::USER_PUBLIC_DATA_VELLACAD_DATA}}),
         SendMode{.authorized = false});
}

void Vellacads::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // The list is filled before readiness is announced, so listeners already find the schools in
    // it.
    if (IsSuccess(response))
        m_schools = As<std::vector<SchoolPtr>>(ParseJson(response->Text()));
    SetIsReady(IsSuccess(response));
}

void Vellacads::DisposeSchools()
{
    // The member is emptied first, so nothing reached from `Dispose` can find a disposed school in
    // the list.
    for (const SchoolPtr& school : std::exchange(m_schools, {}))
        school->Dispose();
}

void Vellacads::OnDispose()
{
    DisposeSchools();
    DataItem::OnDispose();
}

} // namespace orbisk::qel3
