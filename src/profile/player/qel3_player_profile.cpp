/*
 * Keeps the signed-in user's data in step with the session. Login, logout, a broken session and a
 * change of server arrive as events that `OnConstruct` subscribes to. The first three end in
 * `SetUsername`, which drops the old public and private data and makes new. General data belongs
 * to no user, so it survives a logout and is replaced when a server is selected. Whatever waits
 * for user data is stopped before that data is disposed, while the loaders of general data are
 * restarted after its replacement.
 */
#include "profile/player/qel3_player_profile.h"

#include "connection/servers/server_selector.h"
#include "core/containers/json_container.h"
#include "core/factory.h"
#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/catalogue/tutoring/content.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_public_data.h"
#include "data/schools/school_data_payload.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

void QEL3PlayerProfile::OnConstruct()
{
    Factory& factory = Factory::Instance();
    m_userDataLoading = factory.CreateUserDataLoadingSettings();
    m_generalDataLoading = factory.CreateGeneralDataLoadingSettings();

    IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, &QEL3PlayerProfile::DoLoggedIn);
    auth.OnServerBeacmeUnreachable.Add(this, &QEL3PlayerProfile::DoOnConnectionLost);
    m_generalData = factory.CreatePlayerGeneralData(m_generalDataLoading);
    ServerSelector::Instance().OnSelected.Add(this, &QEL3PlayerProfile::DoOnServerSelected);
    auth.OnLogout.Add(this, &QEL3PlayerProfile::ClearDataOnLogout);
    auth.OnSessionBroke.Add(this, &QEL3PlayerProfile::ClearDataOnLogout);

    if constexpr (Constants::QEL_DEBUG_CONSOLE)
        LogWarning("PlayerProfileCreated");
}

void QEL3PlayerProfile::SetSettings(std::shared_ptr<IUserDataLoadingSettings> settings)
{
    m_userDataLoading = std::move(settings);
}

std::optional<std::string> QEL3PlayerProfile::SessionUsername()
{
    const std::string username = Auth::Instance().Username();
    return username.empty() ? std::nullopt : std::optional(username);
}

// Setting the name that is already set keeps the loaded data. Null passes both tests, so it drops
// and rebuilds even if no name was set. For example, with "a" signed in and set, "a" returns
// early, "b" throws, and null leaves empty public data and no private data.
void QEL3PlayerProfile::SetUsername(std::optional<std::string> username)
{
    const std::string signedIn = Auth::Instance().Username();
    if (username && *username != signedIn)
        throw InvalidOperationError("The profile can only be that of the signed-in user");
    if (username && username == m_username)
        return;

    LogWarning(Format("SET USERNAME TO {0} FROM {1} (Auth:{2})", username, m_username, signedIn));
    // The name is stored before `CreateUserData`, which decides by it whether there is private
    // data.
    m_username = std::move(username);
    DropUserData();
    CreateUserData();
    if (!m_generalData)
        m_generalData = Factory::Instance().CreatePlayerGeneralData(m_generalDataLoading);
    // It was made from the previous user's duty.
    m_pupilInfo.reset();
}

void QEL3PlayerProfile::SetUserNameAfterAutologin()
{
    if (Auth::Instance().IsLoggedIn())
        SetUsername(SessionUsername());
}

void QEL3PlayerProfile::DropUserData()
{
    if (m_isLoading)
        GiveUpLoad();
    ++m_loadNumber; // An aborted load may still have steps posted.
    m_dutySelection.Cancel();
    ResetLoadersOfUserData();
    // The member is emptied before the disposal, so code that runs during it finds no data here.
    if (const auto data = std::exchange(m_publicData, nullptr))
        data->Dispose();
    if (const auto data = std::exchange(m_privateData, nullptr))
        data->Dispose();
}

void QEL3PlayerProfile::CreateUserData()
{
    m_publicData = Factory::Instance().CreatePlayerPublicData(*this);
    // Without private data, the partial loaders that need a part of it report failure.
    if (m_username && !m_username->empty())
        m_privateData = Factory::Instance().CreatePlayerPrivateData(*this);
}

std::shared_ptr<IEducationalProfile> QEL3PlayerProfile::PupilInfo() const
{
    if (Auth::Instance().IsLoggedIn())
        return m_pupilInfo;
    return m_generalData ? m_generalData->UnautorizedPupilProfile() : nullptr;
}

std::shared_ptr<IContent> QEL3PlayerProfile::GetContent()
{
    if (!m_content)
        m_content = Make<Content>();
    return m_content;
}

void QEL3PlayerProfile::UpdateDataOnLogin() const
{
    Debugger::Log("UpdateDataOnLogin at : " + DateTime::Now().ToString());
}

int QEL3PlayerProfile::GetSchoolPriority(const JsonContainer<SchoolDataPayload>& school)
{
    // Tested first, so a school with both gets 1.
    if (school.Payload()->IsExists(CurrencyInfo::SCH()))
        return 1;
    return school.Payload()->IsExists(CurrencyInfo::DMD()) ? 0 : -1;
}

void QEL3PlayerProfile::DoLoggedIn()
{
    SetUsername(SessionUsername());
}

void QEL3PlayerProfile::ClearDataOnLogout()
{
    // Loads and loaders are stopped before `SetUsername` disposes the data that they wait for, so
    // their callers hear nothing of the logout.
    GiveUpLoad();
    ResetLoadersOfSession();
    m_wasAborted = true;
    SetUsername(std::nullopt);
}

void QEL3PlayerProfile::DoOnServerSelected()
{
    if (!m_generalData)
        return;
    if (m_isLoading)
        GiveUpLoad();
    m_generalData->Dispose();
    // The new data must be in place before the restart: the chains read `m_generalData` again, and
    // would otherwise wait for the disposed object.
    m_generalData = Factory::Instance().CreatePlayerGeneralData(m_generalDataLoading);
    RestartLoadersOfGeneralData();
}

// The server selection is still followed after this; `OnDispose` ends that.
void QEL3PlayerProfile::Destruct()
{
    IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.RemoveAll(this);
    auth.OnServerBeacmeUnreachable.RemoveAll(this);
    auth.OnLogout.RemoveAll(this);
    auth.OnSessionBroke.RemoveAll(this);
}

void QEL3PlayerProfile::Dispose()
{
    Disposable::Dispose();
    Debugger::AutoLog(Format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, TypeName(typeid(*this)),
                             std::hash<const void*>{}(this)));
}

void QEL3PlayerProfile::OnDispose()
{
    ServerSelector::Instance().OnSelected.RemoveAll(this);
    DropUserData();
    m_userDataLoading.reset();
    m_username.reset();
}

} // namespace orbisk::qel3
