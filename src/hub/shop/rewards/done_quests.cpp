/*
 * Queues the uuids of finished quests and shows them one at a time in a toast panel. `AddAsNew`
 * starts a loop that takes a uuid, looks up its quest, fills the panel and shows it, then polls
 * the panel each frame until its hide has ended. The panel hides itself after a set time or on a
 * click. The set of old uuids keeps a quest from being queued again until `DeInit` clears it.
 */
#include "hub/shop/rewards/done_quests.h"

#include "core/service/auth.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/rewards/reward_container.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/themes/color_manager.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/hub_panels/panel_manager.h"

#include <charconv>

namespace orbisk {

using namespace qel3;

namespace {

// Quests with this owner login skip the search for a game's name, so the toast shows no owner.
constexpr char GENERAL_OWNER[] = "excel";

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
// an overflowing value gives nothing.
std::optional<int> ParseId(const std::string& text)
{
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

} // namespace

// The toast

void DoneQuestPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    OnShowComplete.Add(this, &DoneQuestPanelUI::StartHideTimer);
    OnHideStart.Add(this, [this] { m_auto_hide_routine.Stop(); });
    // The flag rises when the hide has ended, not the show, so the manager's loop moves on only
    // after the toast is gone.
    OnHideComplete.Add(this, [this] { m_is_show_complete = true; });
}

void DoneQuestPanelUI::SetQuestContainer(const TaskInstanceContainer& quest)
{
    LogInfo(AtNow("DoneQuestPanelUI SetQuestContainer"));
    const HubFacts* hub = HubFacts::Current();
    const std::string language = CurrentHubLanguage();
    const auto& payload = *quest.Payload();
    quest_name->SetText(payload.Name()[language]);

    std::string owner;
    const std::string& ownerLogin = payload.TemplateOwnerLogin();
    const auto general = PlayerProfile::Instance().GeneralData();
    // The owner stays empty, and its label hidden, unless the login belongs to a game in the
    // player's general data.
    if (ownerLogin != GENERAL_OWNER && ownerLogin != ApplicationManifest::TechName() && general &&
        general->GamesData()) {
        for (const auto& game : general->GamesData()->Containers()) {
            if (game && game->Payload()->TechnicalName() == ownerLogin)
                owner = game->Payload()->Name()[language];
        }
    }
    quest_owner_name->SetText(owner);
    SetActive(quest_owner_name.get(), !owner.empty());

    const auto rewards = quest.Payload()->Rewards();
    // Only the first reward is shown in detail. Experience is tested before coins and coins before
    // an item, so at most one of the three blocks is active.
    const auto first = rewards.empty() ? nullptr : rewards.front()->Payload();
    // A quest without rewards shows none, rather than the previous quest's.
    const bool exp = first && first->UserdataHasKey(RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID);
    const bool coins = first && !exp && first->UserdataHasKey(RewardPayload::USERDATA_KEY_MONEY_AMOUNT);
    const bool item = first && !exp && !coins && first->UserdataHasKey(RewardPayload::USERDATA_KEY_ITEM_UUID);
    if (exp) {
        m_ExpLabel->SetText("+" + first->Item(RewardPayload::USERDATA_KEY_EXPERIENCE_AMOUNT));
        const auto id = ParseId(first->Item(RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID));
        const auto subjects = general ? general->Subjects() : nullptr;
        // Null when the id does not parse or the table lacks it; the experience amount is shown
        // all the same.
        const auto subject = id && subjects && subjects->Contains(*id) ? subjects->Item(*id) : nullptr;
        const auto atlas = hub && subject ? hub->GetIconAtlas() : nullptr;
        if (atlas) {
            m_ExpIconSprite->SetAtlas(atlas);
            m_ExpIconSprite->SetSpriteName(subject->Payload()->IconName());
            const auto parents = subject->Payload()->Parents();
            // A subject with parents takes its colour from the first parent, and one without from
            // its own id.
            const int themeId = parents.empty() ? subject->Payload()->Id() : parents.front()->Id();
            if (const ColorManager* colours = ColorManager::Instance())
                m_ExpIconSprite->SetColor(colours->GetColorItemByID(themeId).sub_icon_2_color);
        } else {
            // An unknown subject leaves the icon blank; a known one waits for the atlas behind a star.
            m_ExpIconSprite->SetAtlas(nullptr);
            m_ExpIconSprite->SetSpriteName(subject ? "star" : "");
        }
    } else if (coins) {
        m_CoinsLabel->SetText("+" + first->Item(RewardPayload::USERDATA_KEY_MONEY_AMOUNT));
        if (hub && hub->IsSCHexist())
            m_CoinsIconSprite->SetSpriteName("stone_128");
        else if (hub && hub->IsDMDexist())
            m_CoinsIconSprite->SetSpriteName("crystal");
    }
    SetActive(m_Exp_obj.get(), exp);
    SetActive(m_Coins_obj.get(), coins);
    SetActive(m_Item_obj.get(), item);
    // The size is cast to int before the subtraction, so no rewards give -1, raised to 0, rather
    // than a huge unsigned number. Three rewards show "+2".
    const int more = std::max(static_cast<int>(rewards.size()) - 1, 0);
    m_extraRewardLabel->SetText("+" + std::to_string(more));
    SetActive(m_extraReward_obj.get(), more > 0);
    // Lowered before the manager calls `Show`, or the loop would take the previous toast's
    // finished hide for this one's and go straight to the next quest.
    m_is_show_complete = false;
}

void DoneQuestPanelUI::DoClick()
{
    // The timer runs only between the end of the show and the start of the hide, so clicks during
    // either animation do nothing.
    if (IsVisible() && m_auto_hide_routine.IsRunning()) {
        m_auto_hide_routine.Stop();
        Hide(1);
    }
}

void DoneQuestPanelUI::StartHideTimer()
{
    // A timer left from an earlier show would hide this one too soon.
    m_auto_hide_routine.Stop();
    m_auto_hide_routine = StartTask(HideAfter(Seconds(m_present_time)));
}

Task DoneQuestPanelUI::HideAfter(Seconds wait)
{
    co_await Wait(wait);
    Hide(1);
}

// The queue

void DoneQuestManager::OnCreate()
{
    if (Instance() && Instance() != this)
        throw InvalidOperationError("A second DoneQuestManager");
    SetInstance(this);
    HubObserver::Instance().SetDoneQuests(*this);
}

void DoneQuestManager::Start()
{
    // One that is not built yet starts hidden when it is, as the first quest to show builds it.
    m_done_quest_panel_ui = dynamic_cast<DoneQuestPanelUI*>(PanelManager::FindBuiltPanel(DONE_QUEST_PANEL_NAME));
    if (m_done_quest_panel_ui)
        m_done_quest_panel_ui->Hide(0);
}

void DoneQuestManager::DeInit()
{
    m_is_inited = false;
    m_old_quests.clear();
    m_new_quests_list.clear();
    // The loop must not outlive the queue it reads; the next `AddAsNew` starts a new one.
    m_show_routine.Stop();
}

void DoneQuestManager::AddAsOld(const std::string& uuid)
{
    m_old_quests.insert(uuid);
}

void DoneQuestManager::AddAsNew(const std::string& uuid)
{
    LogInfo(AtNow("DoneQuestManager AddAsNew"));
    // Skips a uuid that was already taken from the queue or marked old, and one that is still
    // waiting in it.
    if (m_old_quests.contains(uuid) || std::ranges::count(m_new_quests_list, uuid) > 0)
        return;
    // Queued before the loop starts, since the loop ends as soon as it finds the queue empty. A
    // loop already running picks the uuid up after the current toast.
    m_new_quests_list.push_back(uuid);
    if (!m_show_routine.IsRunning())
        m_show_routine = StartTask(ShowLoop());
}

Task DoneQuestManager::ShowLoop()
{
    while (ShowNextDoneQuest()) {
        // Waits frame by frame while the toast is up; without a panel there is nothing to wait
        // for.
        while (m_done_quest_panel_ui && !m_done_quest_panel_ui->IsShowComplete())
            co_await NextFrame();
    }
}

bool DoneQuestManager::ShowNextDoneQuest()
{
    LogInfo(AtNow("DoneQuestManager ShowNextDoneQuest"));
    const auto privateData = PlayerProfile::Instance().PrivateData();
    const auto done = privateData ? privateData->DoneTasks() : nullptr;
    // A logout ends the loop but leaves the remaining uuids queued, and the next `AddAsNew` starts
    // it again.
    while (!m_new_quests_list.empty() && Auth::Instance().IsLoggedIn()) {
        // A copy, because the erase below destroys the element.
        const std::string uuid = m_new_quests_list.front();
        LogInfo("DoneQuestManager ShowNextDoneQuest current_quest_uuid : " + uuid);
        AddAsOld(uuid);
        m_new_quests_list.erase(m_new_quests_list.begin());
        // A uuid that the table does not know is passed over.
        const auto quest = done ? done->Item(uuid) : nullptr;
        // The panel is requested only once a known quest needs it, then kept for later ones.
        if (quest && !m_done_quest_panel_ui) {
            if (PanelManager* panels = PanelManager::Instance())
                m_done_quest_panel_ui = panels->GetPanelByName<DoneQuestPanelUI>(DONE_QUEST_PANEL_NAME);
        }
        // The uuid has already left the queue and counts as old, so passing over it cannot repeat
        // the same round.
        if (!quest || !m_done_quest_panel_ui)
            continue;
        m_done_quest_panel_ui->SetQuestContainer(*quest);
        m_done_quest_panel_ui->Show(1);
        return true;
    }
    return false;
}

} // namespace orbisk
