/*
 * Keeps the dialogue screen's switches and the voice watcher reachable through one `SharedHelpers`
 * record held by the runtime, and passes dialogue events on to the voice, the subtitle labels and
 * a counter variable. `DlgManMessageWatcher::Instance()` runs `Init()` first, so the watcher
 * appears on first use once a dialogue manager exists. Until then the getter gives null, and
 * callers have to check for it.
 */
#include "app_services/dialogue/ui/dialogue_helpers.h"

#include "app_services/dialogue/runner/dialogue_manager.h"
#include "app_services/dialogue/ui/auto_vocalizer.h"
#include "platform/log.h"
#include "scene/input/keyboard.h"
#include "scene/widgets/label.h"

#include <algorithm>

namespace orbisk {
namespace {

struct SharedHelpers {
    Ref<DlgUiConfig> config;
    Ref<DlgManMessageWatcher> watcher;
};

SharedHelpers& Shared()
{
    return Runtime::Get<SharedHelpers>();
}

} // namespace

DlgUiConfig* DlgUiConfig::Instance()
{
    return Shared().config;
}

void DlgUiConfig::SetInstance(DlgUiConfig* config)
{
    Shared().config = config;
}

void DlgManMessageWatcher::Init()
{
    if (Shared().watcher)
        return;
    // Nothing is stored when the manager is missing, so a later call tries again.
    DialogueManager* manager = DialogueManager::Instance();
    if (!manager) {
        LogError("DialogueManager is still null");
        return;
    }
    Shared().watcher = &manager->Object().FindOrAddComponent<DlgManMessageWatcher>();
}

DlgManMessageWatcher* DlgManMessageWatcher::Instance()
{
    Init();
    return Shared().watcher;
}

void DlgManMessageWatcher::OnConversationContinue()
{
    AutoVocalizer::InterruptVocalizationsOnContinueToResponseMenu();
}

void DualSubtitleDialogueUI::ShowSubtitle(const Subtitle& subtitle)
{
    HideResponses();
    const DialogueManager* manager = DialogueManager::Instance();
    if (subtitle.isPlayer)
        ShowLineOn(playerLine, playerText, subtitle);
    else if (manager && subtitle.speaker == manager->CurrentConversant()) {
        if (npcName)
            npcName->SetTextKey("DialogueSpeaker_" + subtitle.speaker);
        ShowLineOn(npcLine, npcText, subtitle);
    }
}

void DualSubtitleDialogueUI::ShowResponses(const Subtitle& subtitle, const std::vector<DialogueResponse>& responses,
                                           float timeout)
{
    // The player's old line makes way for the replies, while the conversant's line is left alone
    // here.
    if (playerLine)
        playerLine->SetActive(false);
    DialogueUI::ShowResponses(subtitle, responses, timeout);
}

void ClickCount::Update()
{
    if (ListensToSpace && Keyboard::WentUp(Qt::Key_Space))
        Count();
}

void ClickCount::Count()
{
    DialogueManager* manager = DialogueManager::Instance();
    if (!manager)
        return;
    // With `Increment` 1 and `Max` 100, a stored 100 becomes 101 and is clamped back to 100.
    // `std::clamp` requires that `Min` is not above `Max`.
    const int value = std::clamp(manager->Variables().GetInt(Variable) + Increment, Min, Max);
    manager->Variables().SetInt(Variable, value);
    manager->UpdateTracker();
    LogInfo("Space Tapped: " + std::to_string(value) + " Times!");
}

} // namespace orbisk
