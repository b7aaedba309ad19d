/*
 * Reads the server's save and tells a partly readable answer from an unreadable one. The first
 * still yields a payload and a note of the fields that failed; the second sets the flag that the
 * player loader passes on.
 */
#include "geo_game/service/user_public_data_save.h"

#include "platform/log.h"

namespace orbisk {

void GameSaveContainer::ReadPayload(const Json& payload)
{
    auto save = Make<GameSave>();
    m_unread.clear();
    try {
        // Throws PartlyReadSaveError only after the other fields are read, so `save` is usable in
        // the handler. Other exceptions leave before SetPayload.
        save->Deserialize(PayloadValue(payload));
    } catch (const PartlyReadSaveError& error) {
        // What did read takes part in the merge with the device's copy; a field that did not read counts as 0 there.
        m_unread = error.what();
    }
    SetPayload(std::move(save));
}

void UserPublicDataSave::CheckAnswer(const HttpResponsePtr& response)
{
    // Cleared before the success check, so a failed request does not count as an unreadable save.
    m_answerUnreadable = false;
    if (!IsSuccess(response))
        return;
    try {
        const auto container = std::static_pointer_cast<GameSaveContainer>(ReadAnswer(*response));
        if (container && !container->Unread().empty()) {
            LogError("Server save is corrupted!");
            LogError("Server save error Message: " + container->Unread());
            LogWarning("The values of the server save that could be read are used. Corrupted save: " +
                       response->Text());
        }
    } catch (const std::exception& error) {
        m_answerUnreadable = true;
        LogError("Server save is corrupted!");
        LogError(std::string("Server save error Message: ") + error.what());
    }
}

} // namespace orbisk
