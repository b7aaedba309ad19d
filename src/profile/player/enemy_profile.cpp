/*
 * Presents another user's profile, backed by public data alone. `GetProfile` keeps one profile per
 * name until another server is selected. `SetUsername` builds the public data, whose progress and
 * outcome then become those of the profile, so the name has to come before loading.
 */
#include "profile/player/enemy_profile.h"

#include "connection/servers/server_selector.h"
#include "core/factory.h"
#include "core/log/debugging.h"
#include "platform/errors.h"
#include "profile/user_data/user_public_data.h"

namespace orbisk::qel3 {
namespace {

struct EnemyProfiles : Owner {
    // A name means another person on another server.
    EnemyProfiles()
    {
        ServerSelector::Instance().OnSelected.Add(this, [this] { byUsername.clear(); });
    }

    std::map<std::string, std::shared_ptr<IPlayerProfile>> byUsername;
};

} // namespace

std::shared_ptr<IPlayerProfile> EnemyProfile::GetProfile(const std::string& username)
{
    auto& profiles = Runtime::Get<EnemyProfiles>().byUsername;
    if (!profiles.contains(username)) {
        // Stored only after the name is set, so an exception on the way leaves no nameless profile
        // in the map.
        auto profile = Factory::Instance().CreateEnemyProfile();
        profile->SetUsername(username);
        profiles.emplace(username, std::move(profile));
    }
    return profiles.at(username);
}

EnemyProfile::EnemyProfile() : m_userDataLoading(Factory::Instance().CreateEnemyDataLoadingSettings()) {}

// Public data that exists already keeps the settings it was built with; the new ones take effect
// when the name changes next.
void EnemyProfile::SetSettings(std::shared_ptr<IUserDataLoadingSettings> settings)
{
    Checked(m_userDataLoading) = std::move(settings);
}

void EnemyProfile::SetUsername(std::optional<std::string> username)
{
    if (username == Checked(m_username))
        return;
    m_username = std::move(username);
    if (m_publicData) {
        // Unsubscribed before the disposal, so that the old data cannot report progress for the
        // new name.
        m_publicData->OnLoadingProgress.RemoveAll(this);
        m_publicData->Dispose();
    }
    m_publicData = Make<UserPublicData>(m_username.value_or(""), m_userDataLoading);
    m_publicData->OnLoadingProgress.Add(this, &EnemyProfile::RelayProgress);
    if (IsLoading()) // The data that the load waited for is gone.
        DoLoad();
}

std::shared_ptr<IPlayerPrivateData> EnemyProfile::PrivateData() const
{
    CheckDisposed();
    return nullptr;
}

// General data is the same for all users of a server, so it is borrowed from the signed-in user's
// profile.
std::shared_ptr<IPlayerGeneralData> EnemyProfile::GeneralData() const
{
    CheckDisposed();
    return PlayerProfile::Instance().GeneralData();
}

float EnemyProfile::Progress01() const
{
    if (IsReady())
        return 1;
    return m_publicData ? m_publicData->Progress01() : 0;
}

void EnemyProfile::DoLoad()
{
    if (!m_publicData)
        throw InvalidOperationError("The profile has no user name");
    m_publicData->Load({this, [this] { SetIsReady(true); }}, {this, [this] { SetIsReady(false); }});
}

bool EnemyProfile::Abort()
{
    if (!IsLoading() || IsReady())
        return false;
    m_publicData->Abort();
    return Downloadable::Abort();
}

void EnemyProfile::RelayProgress()
{
    Downloadable::OnLoadingProgressHandler(nullptr);
}

void EnemyProfile::Dispose()
{
    // Disposal may release the last outside reference, and the log step below still uses this
    // object.
    const auto self = KeepAlive();
    Downloadable::Dispose();
    LogStep(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH);
}

void EnemyProfile::OnDispose()
{
    if (m_publicData)
        m_publicData->OnLoadingProgress.RemoveAll(this);
    m_publicData.reset();
    m_userDataLoading.reset();
    m_username.reset();
    DisposeLoading();
}

// Checks for disposal first, so a disposed profile reports that and not the missing feature.
void EnemyProfile::ThrowNotOwn() const
{
    CheckDisposed();
    throw NotImplementedError("Only the signed-in user's profile offers this");
}

} // namespace orbisk::qel3
