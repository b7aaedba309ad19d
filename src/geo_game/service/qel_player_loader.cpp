/*
 * Runs one load of the user's server save at a time and keeps its outcome for
 * GameSaveManager::LoadGameProgress. Load prepares the flags and handlers, then starts the item;
 * either handler detaches both and settles the flags. Success keeps the item, failure drops it.
 */
#include "geo_game/service/qel_player_loader.h"

#include "core/service/auth.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"

namespace orbisk {
namespace {

struct LoaderSlot {
    QELPlayerLoader* current = nullptr;
};

} // namespace

QELPlayerLoader* QELPlayerLoader::Instance()
{
    return Runtime::Get<LoaderSlot>().current;
}

QELPlayerLoader::QELPlayerLoader()
{
    LoaderSlot& slot = Runtime::Get<LoaderSlot>();
    if (slot.current) {
        LogError("!!!!------!!!!");
        LogError(
            "QELPlayerLoader instance is not null! Probably there is another instance of QELPlayerLoader on scene.");
        LogError("Click here to find current QELPlayerLoader instance.");
        LogError("!!!!------!!!!");
        m_enabled = false;
        return;
    }
    slot.current = this;
}

QELPlayerLoader::~QELPlayerLoader()
{
    StopListening();
    // Leaves the slot alone when it belongs to another instance.
    if (Runtime::IsOpen() && Runtime::Get<LoaderSlot>().current == this)
        Runtime::Get<LoaderSlot>().current = nullptr;
}

void QELPlayerLoader::SetUserGameSave(std::shared_ptr<UserPublicDataSave> item)
{
    // Detaches from the old item before it is replaced, so that its late result cannot change the
    // flags of the new one.
    StopListening();
    m_userGameSave = std::move(item);
    if (!m_userGameSave)
        m_isLoading = m_isReady = false;
}

void QELPlayerLoader::Load()
{
    if (!m_enabled)
        return;
    m_isLoading = true;
    m_isReady = false;
    m_serverSaveUnreadable = false;
    const std::string username = qel3::Auth::Instance().Username();
    if (!m_userGameSave || m_userGameSave->Username() != username)
        SetUserGameSave(Make<UserPublicDataSave>(username));
    m_isLoading = true;
    // A reused item may still carry the handlers of a load that has not ended.
    StopListening();
    m_userGameSave->OnLoaded.Add(this, &QELPlayerLoader::OnLoaded);
    m_userGameSave->OnLoadingFailed.Add(this, &QELPlayerLoader::OnLoadingFailed);
    // The item may end its load inside this call.
    const std::shared_ptr<UserPublicDataSave> item = m_userGameSave;
    // A failure resets the member during this call, so the local pointer keeps the item alive
    // until it returns.
    item->Load();
}

void QELPlayerLoader::StopListening()
{
    if (!m_userGameSave)
        return;
    m_userGameSave->OnLoaded.Remove(this, &QELPlayerLoader::OnLoaded);
    m_userGameSave->OnLoadingFailed.Remove(this, &QELPlayerLoader::OnLoadingFailed);
}

void QELPlayerLoader::OnLoaded(UserPublicDataSave&)
{
    StopListening();
    m_isLoading = false;
    m_isReady = true;
}

void QELPlayerLoader::OnLoadingFailed(UserPublicDataSave& item)
{
    StopListening();
    LogError("UserGameSave faild to load");
    // Read before the item is disposed. True lets the next save be sent over the server's copy;
    // false makes LoadGameProgress treat that copy as unknown and hold back sending.
    m_serverSaveUnreadable = item.WasAnswerUnreadable();
    // Disposing inside the item's own event: hold it until the raise is over.
    const std::shared_ptr<UserPublicDataSave> failed = m_userGameSave;
    m_userGameSave.reset();
    item.Dispose();
    m_isLoading = false;
    m_isReady = false;
}

} // namespace orbisk
