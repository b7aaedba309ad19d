#include "core/service/constants.h"

#include "core/service/website.h"
#include "platform/storage/settings.h"

namespace orbisk::qel3::Constants {

std::string WebsitePage(const char* path)
{
    return Settings::Instance().Get("service.website", "https://www.orbisk.invalid") + path;
}

std::string ProductionServerAddress()
{
    return Settings::Instance().Get("service.production_host", "school.orbisk.invalid");
}

std::string WebsiteAuthorizeUrl()
{
    return WebsitePage("/uk/profile/settoken/?token={token}&techname={techname}");
}

std::string DefaultPrivacyPolicyUrl()
{
    return WebsitePage("/uk/privacy_policy");
}

std::string DefaultUserAgreementUrl()
{
    return WebsitePage("/uk/user_agreement");
}

std::string EndpointUw32OafhTemplate()
{
    return Settings::Instance().Get("service.social_dialog", "https://social.orbisk.invalid/dialog/oauth") +
           "?client_id={client_id}&redirect_uri=" + SERVER_URL_TEMPLATE + "uw32oafh/&state={uuid}";
}

} // namespace orbisk::qel3::Constants
