#include "profile/user_data/character_config.h"

#include "platform/http/http_request.h"
#include "platform/log.h"

namespace orbisk::qel3 {

const char CharacterConfigOffline::DEFAULT_CONFIG[] =
    R"({"items": [)"
    R"({"colors": {}, "sv": 4, "uuid": "c9d87247be5b453c9f6501e6c59e6fff"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "8791464c5a4b4a328d7778688ae429de"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "b672b5352333416980746240f07ab395"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "4968e03218d74111bc7e739e0e36cc17"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "548639f77aeb4882b1f3104bbb94c293"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "9de973dad94e4ec1b5f6940045175cfe"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "af844235c83e42628e9e134ce8149e30"}, )"
    R"({"colors": [["63a45e32cbf0487cac80b7d9177384aa"]], "sv": 4, "uuid": "9c33a10091fb4692b1993f3f5bac1fd4"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "5344a356d0e24cab9ac7c41c1b0efd33"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "1c2f40fdc85b46dca640e3d8c293e218"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "327a49953bc841c899be836d5105ed37"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "8e0969f0903848538ec05f0250d88e81"}, )"
    R"({"colors": {}, "sv": 4, "uuid": "36b1534db8dd454ca6dd4eb9510bc35c"})"
    R"(], "sv": 4})";

void CharacterConfig::DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (IsSuccess(response))
        LogInfo("m_disposed = False; Container deserizlized from:\n" + response->Text());
    PublicTable::DoOnLoaded(request, response);
}

bool CharacterConfigOffline::IsReady() const
{
    CheckDisposed();
    return true;
}

CharacterConfigState::CharacterConfigState()
    : DataItemState(Make<CharacterConfigOffline>(), Make<CharacterConfigOffline>())
{}

CharacterConfigState::CharacterConfigState(const std::string& username)
    : DataItemState(Make<CharacterConfigOffline>(), Make<CharacterConfig>(username))
{}

Json CharacterConfigState::Source() const
{
    CheckDisposed();
    const auto* own = dynamic_cast<const CharacterConfig*>(&Current());
    return own && !own->Container() ? Offline().Source() : Current().Source();
}

} // namespace orbisk::qel3
