#include "profile/user_data/user_anonimous_data.h"

#include "core/service/constants.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

UserDataSet::UserDataSet(std::shared_ptr<IUserDataLoadingSettings> settings) : m_settings(std::move(settings)) {}

void UserDataSet::SetExternalLoadedCondition(Condition condition)
{
    Checked(m_externalLoadedCondition) = std::move(condition);
}

void UserDataSet::RunPass(const std::function<void()>& startParts)
{
    m_isLoadingFailed = false;
    m_awaited.clear();
    m_isStarting = true;
    startParts();
    m_isStarting = false;
    if (!IsDisposed())
        CheckIfAllContentLoaded();
}

Callback<bool> UserDataSet::Expect(std::string missingText, const Callback<bool>& onEnd)
{
    m_awaited.emplace(++m_lastWait, std::move(missingText));
    return {this, [this, wait = m_lastWait, onEnd](bool success) {
                if (!m_awaited.contains(wait))
                    return;
                m_isLoadingFailed |= !success;
                // Still awaited here, so that a part which this starts and which ends at once does not end the set.
                onEnd(success);
                if (m_awaited.erase(wait) > 0)
                    CheckIfAllContentLoaded();
            }};
}

void UserDataSet::CheckIfAllContentLoaded()
{
    const auto self = KeepAlive();
    DebugLog("CheckIfAllContentLoaded: " + ToText(IsDisposed()));
    if (Checked(m_isStarting))
        return;
    if (!m_awaited.empty())
        return DebugLog(m_awaited.begin()->second);
    if (!m_externalLoadedCondition().value_or(true))
        return DebugLog(ExternalConditionText());
    SetIsReady(!m_isLoadingFailed);
    if (!IsDisposed())
        OnCompleted();
}

void UserDataSet::DebugLog(std::string_view text, bool isError)
{
    if constexpr (Constants::QEL_DEBUG_CONSOLE)
        WriteLog(isError ? LogSeverity::Error : LogSeverity::Warning, text);
}

void UserDataSet::Dispose()
{
    LogWarning("DISPOSING USER ANONIMOUS DATA of type " + FullTypeName(ItemType()));
    if (IsDisposed())
        LogInfo(Format("{0} DATA ALREADY DISPOSED (disposing=True)", Kind()));
    LoadCycle::Dispose();
}

void UserDataSet::OnDispose()
{
    LogInfo(Format("DISPOSING {0} DATA (disposing=True)", Kind()));
    m_awaited.clear();
    for (const auto& part : ReleaseParts()) {
        if (part && !part->IsDisposed()) {
            part->Abort();
            part->Dispose();
        }
    }
    LogInfo(Format("DISPOSE {0} DATA DONE", Kind()));

    LogInfo("DISPOSING USER ANONIMOUS(True): type = " + FullTypeName(ItemType()));
    DataItemBase::OnDispose();
    LogInfo("DISPOSING USER ANONIMOUS DONE type = " + FullTypeName(ItemType()));
}

void UserDataSet::ThrowDisposed() const
{
    LogWarning("DISPOSING USER ANONIMOUS DATA - THROWING ERROR! type = " + FullTypeName(ItemType()));
    DataItemBase::ThrowDisposed();
}

} // namespace orbisk::qel3
