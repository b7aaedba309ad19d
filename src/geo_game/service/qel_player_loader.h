#pragma once

#include "geo_game/service/user_public_data_save.h"
#include "platform/runtime/owner.h"

namespace orbisk {

/// Loads the signed-in user's server copy of the progress for the game's loading. One per scene; a second one logs
/// and takes no part. Main thread only.
class QELPlayerLoader : public virtual Owner {
public:
    QELPlayerLoader();
    ~QELPlayerLoader() override;

    /// Null when the last load failed, or before the first.
    const std::shared_ptr<UserPublicDataSave>& UserGameSave() const { return m_userGameSave; }
    void SetUserGameSave(std::shared_ptr<UserPublicDataSave> item);
    bool IsLoading() const { return m_isLoading; }
    /// The last load succeeded.
    bool IsReady() const { return m_isReady; }
    bool IsEnabled() const { return m_enabled; }
    /// The last load failed because the server's copy cannot be read, not because the request failed.
    bool WasServerSaveUnreadable() const { return m_serverSaveUnreadable; }

    /// Reuses the item of the same user, and makes a new one for another.
    void Load();

    static QELPlayerLoader* Instance();

private:
    void OnLoaded(UserPublicDataSave& item);
    void OnLoadingFailed(UserPublicDataSave& item);
    void StopListening();

    std::shared_ptr<UserPublicDataSave> m_userGameSave;
    bool m_isLoading = false;
    bool m_isReady = false;
    bool m_enabled = true;
    bool m_serverSaveUnreadable = false;
};

} // namespace orbisk
