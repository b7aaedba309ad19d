/*
 * Fills the reward panels from an owned reward and answers their buttons. Both reward panels share
 * one filling step, which takes the icon, the name and either a money or an experience amount from
 * the payload and reports whether there was an amount to show. The modal panel then waits for its
 * OK, which passes the reward on to its listeners. The floating panel starts a timer once it is
 * fully shown and hides itself when that runs out. The book quest panel runs the action it was
 * given for the pressed button and then hides.
 */
#include "hub/shop/rewards/reward_panels.h"

#include "app_services/localization/localize.h"
#include "data/economy/rewards/owned_rewards_table_payload.h"
#include "data/economy/rewards/reward_container.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/educational_profile.h"
#include "data/player/player_profile.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "platform/errors.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "ui/extensions/scene_object_extensions.h"

#include <charconv>

namespace orbisk {

using namespace qel3;

namespace {

/// An icon of the hub's atlas, or the stand-in while that has not arrived.
void SetIcon(Sprite* sprite, const std::string& name, const char* standIn)
{
    if (!sprite)
        return;
    const HubFacts* hub = HubFacts::Current();
    auto atlas = hub && !name.empty() ? hub->GetIconAtlas() : nullptr;
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(atlas ? name : standIn);
}

/// The pupil's subject whose id, written in decimal, is that text; null if there is none. Where a subject is listed
/// twice, as a parent and in its own right, both entries are the one subject, so the last of them, which counts, is
/// the one that the profile's index gives.
StudySubjectPayload::Ptr FindSubject(const std::string& id)
{
    // The text must be exactly what the number prints as. "12" gives 12, while "12a" stops before
    // the end, "007" prints back as "7", and an empty or overflowing text fails to read; these
    // give null.
    int number = 0;
    const char* end = id.data() + id.size();
    if (const auto read = std::from_chars(id.data(), end, number);
        read.ec != std::errc() || read.ptr != end || std::to_string(number) != id)
        return nullptr;
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    try {
        return pupil ? pupil->FindStudySubject(number) : nullptr;
    } catch (const InvalidOperationError&) {
        return nullptr; // The curriculum has not loaded.
    }
}

} // namespace

void RewardPanelUI::SetRewardInfo(OwnedRewardPtr reward)
{
    m_reward_info = std::move(reward);
    // The second icon is hidden first because filling turns it on again just for experience with a
    // subject icon; a panel used before would otherwise keep the last subject's icon.
    SetActive(m_reward_icon_sprite_2.get(), false);
    const bool hasAmount = FillAmount();
    SetActive(m_reward_count_label_1.get(), hasAmount);
}

bool RewardPanelUI::FillAmount()
{
    const auto payload = m_reward_info ? m_reward_info->Payload() : nullptr;
    if (!payload)
        return false;
    SetIcon(m_reward_icon_sprite_1.get(), payload->IconName(), "art_reward");
    if (m_reward_description_label_2)
        m_reward_description_label_2->SetText(payload->Name()[CurrentHubLanguage()]);
    const std::string money = payload->Item(RewardPayload::USERDATA_KEY_MONEY_AMOUNT);
    const std::string experience = payload->Item(RewardPayload::USERDATA_KEY_EXPERIENCE_AMOUNT);
    // Money goes before experience: a payload with money "50" and experience "20" shows "+50", and
    // the subject is not looked up.
    if (!money.empty()) {
        m_reward_count_label_1->SetText("+" + money);
        return true;
    }
    if (experience.empty())
        return false;
    const auto subject = FindSubject(payload->Item(RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID));
    if (subject && !subject->IconName().empty()) {
        SetActive(m_reward_icon_sprite_2.get(), true);
        SetIcon(m_reward_icon_sprite_2.get(), subject->IconName(), "star");
    }
    m_reward_count_label_1->SetText("+" + experience);
    return true;
}

void RewardPanelUI::DoButtonOkPressed()
{
    OnButtonOkPressed.Raise(m_reward_info);
}

void RewardFloatPanelUI::OnCreate()
{
    RewardPanelUI::OnCreate();
    // The time counts from the end of the show animation, so the panel stays fully visible for the
    // whole present time. Stopping at the start of a hide keeps an old timer from closing a later
    // showing early.
    OnShowComplete.Add(this, &RewardFloatPanelUI::StartHideTimer);
    OnHideStart.Add(this, &RewardFloatPanelUI::StopHideTimer);
}

void RewardFloatPanelUI::SetRewardInfo(OwnedRewardPtr reward)
{
    m_reward_info = std::move(reward);
    if (!m_reward_info || !m_reward_info->Reward())
        return;
    SetActive(m_reward_icon_sprite_2.get(), false);
    const bool hasAmount = FillAmount();
    SetActive(m_reward_count_label_1.get(), hasAmount);
    // Without an amount the description, which filling may have set to the reward's name, is
    // replaced by the hint and the login of the owning application.
    if (!hasAmount && m_reward_description_label_2)
        m_reward_description_label_2->SetText(Localize("rewarder_float_go_to_other_app") + " " +
                                              m_reward_info->Reward()->OwnerLogin());
}

void RewardFloatPanelUI::StartHideTimer()
{
    StopHideTimer();
    m_auto_hide_routine = StartTask(HideAfter(Seconds(m_present_time)));
}

void RewardFloatPanelUI::StopHideTimer()
{
    m_auto_hide_routine.Stop();
}

Task RewardFloatPanelUI::HideAfter(Seconds wait)
{
    co_await Wait(wait);
    Hide(1);
}

void BookQuestCompletePanelUI::SetRewardCount(int count)
{
    m_reward_count = count;
    if (m_reward_count_label)
        m_reward_count_label->SetText("x" + std::to_string(count));
}

void BookQuestCompletePanelUI::DoButtonYesPressed()
{
    // The action is copied before the call because each opening brings its own: one that assigns a
    // new callback while it runs would otherwise replace the function being executed.
    const Callback<> action = OnButtonYesPressed;
    action();
    Hide(1);
}

void BookQuestCompletePanelUI::DoButtonNoPressed()
{
    const Callback<> action = OnButtonNoPressed;
    action();
    Hide(1);
}

} // namespace orbisk
