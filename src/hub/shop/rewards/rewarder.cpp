/*
 * Queues the signed-in pupil's rewards and presents them one at a time. Sign-in starts a delayed
 * hook that subscribes to the owned rewards, and each load of those sorts the entries into two
 * waiting lists by the login of their owner. A single coroutine drains the lists, own rewards
 * first, and moves what it has shown into the matching old list. It learns that a panel is
 * finished by polling its visibility, so whatever hides the panel lets the sequence go on.
 * Sign-out must stop the hook, the watch and the coroutine before the lists are cleared.
 */
#include "hub/shop/rewards/rewarder.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "core/service/auth.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/economy/rewards/owned_rewards_table_payload.h"
#include "data/economy/rewards/reward_container.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/accounts/welcome/user_message_panel_ui.h"
#include "hub/shell/controller/shared_panels.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/hub_events.h"
#include "hub/shop/rewards/reward_panels.h"
#include "platform/errors.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

using namespace qel3;

namespace {

std::shared_ptr<IOwnedRewardsData> OwnedRewards()
{
    const auto privateData = PlayerProfile::Instance().PrivateData();
    return privateData ? privateData->OwnRewards() : nullptr;
}

// Entries are compared by id, not by pointer, so a reload that brings new objects for the same
// rewards still matches.
bool HasId(const std::vector<Rewarder::RewardPtr>& list, int id)
{
    return std::ranges::any_of(list, [id](const Rewarder::RewardPtr& entry) { return entry->Id() == id; });
}

template <class Panel>
Ref<Panel> FindPanel(const char* name)
{
    PanelManager* panels = PanelManager::Instance();
    HUDBasePanel* found = panels ? panels->GetPanelByName(name) : nullptr;
    // A panel of that name but of another type throws, while no manager or no such panel gives
    // null, which the callers check for.
    if (found && !dynamic_cast<Panel*>(found))
        throw InvalidCastError(fmt::format("{} is no {}", name, typeid(Panel).name()));
    return dynamic_cast<Panel*>(found);
}

} // namespace

void Rewarder::OnCreate()
{
    if (Instance() && Instance() != this)
        throw InvalidOperationError("A second Rewarder");
    SetInstance(this);
    // This name is compared with the owner login of each reward, and so decides which rewards
    // count as own.
    SetOwnerName(ApplicationManifest::TechName());
    HubEvents::Instance().OnUserLoginLoadComplete.Add(this, &Rewarder::OnUserLoginLoadComplete);
    HubEvents::Instance().OnLogoutYesPressed.Add(this, &Rewarder::LogoutComplete);
    // A session the school ends counts as a sign-out: what was waiting for that pupil is not offered to the next.
    Auth::Instance().OnLogout.Add(this, &Rewarder::LogoutComplete);
    Auth::Instance().OnSessionBroke.Add(this, &Rewarder::LogoutComplete);
}

void Rewarder::Start()
{
    // Those that the hub has built already; the others are built when they are first shown.
    if (PanelManager::FindBuiltPanel("RewardPanel"))
        RewardPanel();
    if (PanelManager::FindBuiltPanel("RewardAttention"))
        RewardAttention();
    if (PanelManager::FindBuiltPanel("RewardFloatPanel"))
        m_reward_float_panel = FindPanel<RewardFloatPanelUI>("RewardFloatPanel");
    if (PanelManager::FindBuiltPanel("RewardEmpty"))
        m_reward_empty = FindPanel<RewardEmptyPanelUI>("RewardEmpty");
}

RewardPanelUI* Rewarder::RewardPanel()
{
    if (!m_reward_panel) {
        // The subscription is made in the same step that finds the panel, so repeated calls add no
        // second handler and one OK sends one event.
        m_reward_panel = FindPanel<RewardPanelUI>("RewardPanel");
        if (m_reward_panel)
            m_reward_panel->OnButtonOkPressed.Add(this, &Rewarder::RewardPanelButtonOkPressed);
    }
    return m_reward_panel.get();
}

RewardFloatPanelUI* Rewarder::RewardFloatPanel()
{
    if (!m_reward_float_panel)
        m_reward_float_panel = FindPanel<RewardFloatPanelUI>("RewardFloatPanel");
    return m_reward_float_panel.get();
}

RewardAttentionPanelUI* Rewarder::RewardAttention()
{
    if (!m_reward_attention) {
        m_reward_attention = FindPanel<RewardAttentionPanelUI>("RewardAttention");
        if (m_reward_attention) {
            m_reward_attention->OnButtonOkPressed.Add(this, &Rewarder::OnRewardAttentionOkPressed);
            m_reward_attention->OnButtonClosePressed.Add(this, &Rewarder::OnRewardAttentionClosePressed);
        }
    }
    return m_reward_attention.get();
}

void Rewarder::OnDestroy()
{
    // The rewards data is held through a shared pointer and may outlive this component, so the
    // handler is taken off here.
    if (m_watched)
        m_watched->OnLoaded.Remove(this, &Rewarder::OnUpdateRewardsContainer);
}

void Rewarder::OnUserLoginLoadComplete()
{
    // If the sign-in data completes again, the earlier wait is dropped and the 5 seconds start
    // anew, leaving one hook.
    m_login_hook.Stop();
    m_login_hook = StartTask(LoginHook());
}

Task Rewarder::LoginHook()
{
    for (;;) {
        // The private data is fetched afresh each frame, since it can still be null when the hook
        // starts.
        const auto privateData = PlayerProfile::Instance().PrivateData();
        if (privateData && privateData->IsReady())
            break;
        co_await NextFrame();
    }
    co_await Wait(Seconds(5));
    LoginComplete();
}

void Rewarder::LoginComplete()
{
    const auto rewards = OwnedRewards();
    if (!rewards)
        return;
    // Taking the handler off the former data first keeps a repeated call on the same data from
    // subscribing twice.
    if (m_watched)
        m_watched->OnLoaded.Remove(this, &Rewarder::OnUpdateRewardsContainer);
    m_watched = rewards;
    m_watched->OnLoaded.Add(this, &Rewarder::OnUpdateRewardsContainer);
    // The rewards may have loaded before the subscription, in which case no event would announce
    // them, so the present entries are queued at once.
    OnUpdateRewardsContainer();
}

void Rewarder::LogoutComplete()
{
    // The hook goes first, or it could wake after the sign-out and begin the watch again.
    m_login_hook.Stop();
    if (m_watched)
        m_watched->OnLoaded.Remove(this, &Rewarder::OnUpdateRewardsContainer);
    // With no watched data an update returns at once, so the cleared lists stay empty until the
    // next sign-in.
    m_watched.reset();
    StopShowRewardsRoutine();
    m_own_new_reward_list.clear();
    m_own_old_reward_list.clear();
    m_other_new_reward_list.clear();
    m_other_old_reward_list.clear();
}

void Rewarder::OnUpdateRewardsContainer()
{
    if (!m_watched)
        return;
    for (const RewardPtr& entry : m_watched->All()) {
        const auto reward = entry->Reward();
        if (reward && reward->OwnerLogin() == m_game_owner_name) {
            // The reward on screen stays in this list until its panel closes, so a reload in the
            // meantime finds its id and does not queue it twice.
            if (!HasId(m_own_new_reward_list, entry->Id()))
                m_own_new_reward_list.push_back(entry);
        } else if (!entry->Viewed() && !HasId(m_other_new_reward_list, entry->Id()) &&
                   !HasId(m_other_old_reward_list, entry->Id())) {
            // The shown list is checked as well as the waiting one. A reward with id 7 that has
            // been shown but is still listed as unviewed by the next load is thus skipped.
            m_other_new_reward_list.push_back(entry);
        }
    }
    StartShowRewardRoutine();
}

void Rewarder::StartShowRewardRoutine()
{
    // An empty queue ends the sequence inside the start, so the handle tells whether it runs, not that it exists.
    if (!m_show_rewards_routine.IsRunning())
        m_show_rewards_routine = StartTask(ShowRewards());
}

void Rewarder::StopShowRewardsRoutine()
{
    // The sequence is stopped before the panel hides; otherwise it would take the hidden panel as
    // an answer and go on to the next reward. The floating panel is left to its own timer.
    m_show_rewards_routine.Stop();
    if (m_reward_panel && m_reward_panel->IsVisible())
        m_reward_panel->Hide(1);
}

bool Rewarder::IsStartUpMessageOnScreen()
{
    // A missing slot and an empty slot both count as no message, so rewards are not held up by
    // them.
    const auto* slot = SharedPanels::UserMessage();
    const UserMessagePanelUI* messages = slot ? slot->get() : nullptr;
    return messages && messages->IsBusy();
}

Task Rewarder::ShowRewards()
{
    for (;;) {
        while (!m_own_new_reward_list.empty()) {
            // This is a copy of the pointer, as the list can grow and move its elements while the
            // coroutine waits.
            const RewardPtr head = m_own_new_reward_list.front();
            // Both ask for an OK: the start-up messages came first, and the reward waits until they are read.
            while (IsStartUpMessageOnScreen())
                co_await Wait(Seconds(0.25));
            if (RewardPanelUI* panel = RewardPanel()) {
                panel->SetRewardInfo(head);
                panel->Show(1);
                while (m_reward_panel && m_reward_panel->IsVisible())
                    co_await Wait(Seconds(0.25));
            }
            // Erased by value and not by position, since updates may have changed the list during
            // the waits.
            std::erase(m_own_new_reward_list, head);
            m_own_old_reward_list.push_back(head);
            co_await Wait(Seconds(0.5));
        }
        // A reward that has not arrived yet waits in the queue, and lets the others by.
        const auto available = std::ranges::find_if(
            m_other_new_reward_list, [](const RewardPtr& entry) { return entry->Reward() && entry->Payload(); });
        if (available == m_other_new_reward_list.end() || !RewardFloatPanel())
            co_return;
        // The entry is copied out at once because the iterator would not survive a change of the
        // list.
        const RewardPtr entry = *available;
        // The call to RewardFloatPanel in the check above has just filled this reference. Where it
        // finds no panel, the sequence ends with the entry still queued for the next update.
        m_reward_float_panel->SetRewardInfo(entry);
        m_reward_float_panel->Show(1);
        // A reward with an item UUID is reported as viewed; one without is reported as taken,
        // since this panel has no OK to wait for.
        const bool isItem = !entry->Payload()->Item(RewardPayload::USERDATA_KEY_ITEM_UUID).empty();
        EventsSender::Instance().Send(isItem ? EventsDatabase::GetGeneralViewOwnReward(entry->Id())
                                             : EventsDatabase::GetGeneralGetRewardEventData(entry->Id()));
        // The entry moves to the shown list before the wait, as it has been reported already. The
        // outer loop then starts over, so an own reward that arrived meanwhile goes before the
        // next floating one.
        std::erase(m_other_new_reward_list, entry);
        m_other_old_reward_list.push_back(entry);
        while (m_reward_float_panel && m_reward_float_panel->IsVisible())
            co_await Wait(Seconds(0.25));
        co_await Wait(Seconds(0.5));
    }
}

void Rewarder::RewardPanelButtonOkPressed(const RewardPtr& reward)
{
    // Hiding the panel is what lets ShowRewards continue; a null reward sends nothing but still
    // closes it.
    if (reward)
        EventsSender::Instance().Send(EventsDatabase::GetGeneralGetRewardEventData(reward->Id()));
    if (m_reward_panel)
        m_reward_panel->Hide(1);
}

void Rewarder::ShowRewardAttention()
{
    if (RewardAttentionPanelUI* attention = RewardAttention())
        attention->Show(1);
}

void Rewarder::OnRewardAttentionOkPressed()
{
    // The handler is subscribed through this very panel in RewardAttention, so the reference has
    // been set by the time it runs.
    m_reward_attention->Hide(1);
    if (NavigationFlow* navigation = NavigationFlow::Current())
        navigation->ShowLogin();
}

void Rewarder::OnRewardAttentionClosePressed()
{
    m_reward_attention->Hide(1);
}

} // namespace orbisk
