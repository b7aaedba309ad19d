#include "data/catalogue/apps/book_interactions_helper.h"

#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/catalogue/games/game_description_data.h"
#include "platform/device/device_info.h"

namespace orbisk::qel3 {

const SessionData& BookInteractionsHelper::GetSessionData()
{
    return SessionData::ReadFromStartParametersOrGetFromCache();
}

bool BookInteractionsHelper::GetBackToBook(const SessionData& sessionData, int points, std::optional<int> maxPoints,
                                           const std::string& techName)
{
    const auto request = GameToGameParameter::ReadFromStartParameters();
    if (!request.WasDeserialized())
        return false;

    SessionData session = SessionData::Create();
    auto answer = GameToGameParameter::ReadFromStartParametersFromSession(session);
    answer.SetGUID(request.GUID());
    answer.SetMaxPoints(maxPoints.value_or(request.MaxPoints()));
    answer.SetEarnedPoints(points);
    answer.WriteToSession(session, techName.empty() ? ApplicationManifest::TechName() : techName);

    switch (DeviceInfo::Instance().platform) {
    case PlatformKind::Android:
    case PlatformKind::Linux:
        return GameDescriptionData::RunAndroid(sessionData.App(), session);
    case PlatformKind::Windows:
        return GameDescriptionData::RunWindows(request.SenderTechName(), session);
    default:
        return false;
    }
}

} // namespace orbisk::qel3
