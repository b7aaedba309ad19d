#include "geo_game/service/user_public_data_save.h"

#include "platform/log.h"

namespace orbisk {

void UserPublicDataSave::CheckAnswer(const HttpResponsePtr& response)
{
    m_answerUnreadable = false;
    if (!IsSuccess(response))
        return;
    try {
        ReadAnswer(*response);
    } catch (const std::exception& error) {
        m_answerUnreadable = true;
        LogError("Server save is corrupted!");
        LogError(std::string("Server save error Message: ") + error.what());
    }
}

} // namespace orbisk
