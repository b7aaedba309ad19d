/*
 * Fills the page for one catalogue entry and carries out its button presses.
 * SetDescriptionGamePreviewInfo() is the way in: it swaps the held preview, then paints the texts,
 * the icon and the rewards from it, and the press handlers later read that same preview. An icon
 * that is not there yet arrives through an event, and a language change repaints the texts alone.
 * Reward rows are pooled between a free and a used list, and is_need_reward_panel gathers during
 * one fill whether the reward block has anything to show.
 */
#include "hub/content/details/description_game_info_panel_ui.h"

#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/economy/money/currency_info.h"
#include "data/economy/study/study_subject_payload.h"
#include "hub/shell/controller/shared_panels.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/themes/color_manager.h"
#include "hub/shell/themes/qel_icons.h"
#include "platform/device/application_identity.h"
#include "platform/device/package_bridge.h"
#include "platform/log.h"
#include "scene/objects/templates.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"

namespace orbisk {
namespace {

using Status = qel3::GameDescriptionData::StatusType;

} // namespace

bool DescriptionGameInfoPanelUI::IsWebAddress(const std::string& url)
{
    // Only the start of the string is compared, and case counts: an empty address, another scheme
    // or one in capitals is refused.
    return url.starts_with("https://") || url.starts_with("http://");
}

void RewardExpIconItem::UpdateInfo(int exp_count, const qel3::StudySubjectPayload& subject)
{
    exp_count_Label->SetText(std::to_string(exp_count));
    // Until the atlas is there, the default picture takes the subject's colour.
    if (QELIcons::Atlas())
        QELIcons::GetIcon(subject).ApplyTo(*subject_icon_Sprite);
    // Colours are kept per top subject: one with parents takes the colour of its first parent. For
    // a subject with id 12 whose first parent has id 3, colour 3 is used; without parents it is 12
    // itself.
    const auto parents = subject.Parents();
    const int themeId = parents.empty() ? subject.Id() : parents.front()->Id();
    if (const ColorManager* colors = ColorManager::Instance())
        subject_icon_Sprite->SetColor(colors->GetColorItemByID(themeId).sub_icon_2_color);
}

const std::map<int, std::string>& DescriptionGameInfoPanelUI::GameStatusLocaliser()
{
    // ButtonKey() looks keys up with at(), which throws for a missing one, so a status added to
    // StatusType needs a line here too.
    static const std::map<int, std::string> keys{
        {static_cast<int>(Status::Undefined), "gameDescriptionData_status_Undefined"},
        {static_cast<int>(Status::NotInstalled), "gameDescriptionData_status_NotInstalled"},
        {static_cast<int>(Status::InstalledAndUpToDate), "gameDescriptionData_status_InstalledAndUpToDate"},
        {static_cast<int>(Status::InstalledAndNeedToUpdate), "gameDescriptionData_status_InstalledAndNeedToUpdate"},
        {static_cast<int>(Status::Online), "gameDescriptionData_status_Online"},
    };
    return keys;
}

std::string DescriptionGameInfoPanelUI::ButtonKey(const qel3::GameDescriptionData& entry, bool isServerSelected)
{
    // Without a server the status is not consulted at all, so even an installed entry gets the
    // link text.
    if (!isServerSelected)
        return GAME_DESCRIPTION_DATA_STATUS_LINK;
    return GameStatusLocaliser().at(static_cast<int>(entry.Status()));
}

DescriptionGameInfoPanelUI::~DescriptionGameInfoPanelUI()
{
    // Gives back the view taken by the last AddView() in SetDescriptionGamePreviewInfo().
    if (m_preview)
        m_preview->RemoveView();
}

void DescriptionGameInfoPanelUI::SetDescriptionGamePreviewInfo(std::shared_ptr<TemplateGamePreview> preview)
{
    // Done even when the same preview is set again: the subscription is made anew below only if
    // the icon is still missing.
    if (m_preview)
        m_preview->OnIconLoadComplete.RemoveAll(this);
    // Views are counted per attached preview, so setting the same one again must leave the count
    // alone. The new preview gains its view before the old one loses its own.
    if (preview != m_preview) {
        if (preview)
            preview->AddView();
        if (m_preview)
            m_preview->RemoveView();
    }
    m_preview = std::move(preview);
    // With no preview, or one without entry data, nothing below is painted. The view count is
    // already settled by then, so the destructor still balances it.
    if (!m_preview || !m_preview->GameInfo())
        return;
    const qel3::GameDescriptionData& entry = *m_preview->GameInfo();
    // The hub itself can be an entry of the catalogue; it is known by its technical name and shows
    // its own version, while other entries show their bundle id on that line.
    const bool isSelf = entry.TechnicalName() == qel3::ApplicationManifest::TechName();
    version_label->SetText(isSelf ? OwnVersion() : entry.AndroidBundleId());
    // Read once per fill: a sign-in while the page is open does not bring the button up until the
    // next fill.
    m_quests_button_obj->SetActive(entry.GameType == qel3::GameDescriptionData::GameTypes::Game &&
                                   qel3::Auth::Instance().IsLoggedIn());

    const bool isServerSelected = qel3::ServerSelector::Instance().IsSelected();
    // The label and the install button exclude each other. The hub's own entry, up to date and
    // with a server selected, shows the label; take the server away and the button comes back with
    // the link text.
    const bool isInstalledSelf = isServerSelected && isSelf && entry.Status() == Status::InstalledAndUpToDate;
    m_installed_label_obj->SetActive(isInstalledSelf);
    m_install_button_obj->SetActive(!isInstalledSelf);
    ShowTexts();
    const bool hasIcon = m_preview->IconSD().has_value();
    if (hasIcon)
        m_gameIconTexture->SetImage(*m_preview->IconSD());
    else
        m_preview->OnIconLoadComplete.AddUnique(this, &DescriptionGameInfoPanelUI::OnIconTextureLoadComplete);
    m_gameIconTexture->SetActive(hasIcon);
    m_gameIconDefaultObj->SetActive(!hasIcon);
    UpdateRewardPanel(entry);
    m_scroll->ResetPosition();
}

void DescriptionGameInfoPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &DescriptionGameInfoPanelUI::ShowTexts);
}

void DescriptionGameInfoPanelUI::ShowTexts()
{
    // A language change can come before the first fill, when there is no entry to read.
    if (!m_preview || !m_preview->GameInfo())
        return;
    m_install_button_label->SetTextKey(
        ButtonKey(*m_preview->GameInfo(), qel3::ServerSelector::Instance().IsSelected()));
    m_gameNameLabel->SetText(m_preview->GameName()[CurrentHubLanguage()]);
    m_gameDescriptionLabel->SetText(m_preview->Description()[CurrentHubLanguage()]);
}

void DescriptionGameInfoPanelUI::OnIconTextureLoadComplete(TemplateGamePreview& preview)
{
    // One arrival is enough, so the page unsubscribes before it decides whether the icon is still
    // wanted.
    preview.OnIconLoadComplete.RemoveAll(this);
    // A late icon of an earlier entry must not paint this one.
    if (&preview != m_preview.get() || !preview.IconSD())
        return;
    m_gameIconTexture->SetImage(*preview.IconSD());
    m_gameIconTexture->SetActive(true);
    m_gameIconDefaultObj->SetActive(false);
}

void DescriptionGameInfoPanelUI::UpdateRewardPanel(const qel3::GameDescriptionData& entry)
{
    // Filled at once, so that no step of an earlier fill is left to add its rows to this one.
    ClearAllUseRewardExpItems();
    // Starts at false for each fill; the steps below only ever raise it. They must all have run
    // before the panel is switched on or off by it.
    is_need_reward_panel = false;
    UpdateExpData(entry);
    UpdateMoneyData(entry);
    // Item rewards carry no amount here; a tag on the entry is enough to show their badge.
    const bool hasItems = std::ranges::find(entry.Tags(), ITEMS_REWARD_EXIST) != entry.Tags().end();
    reward_item_obj->SetActive(hasItems);
    is_need_reward_panel = is_need_reward_panel || hasItems;
    m_reward_panel_obj->SetActive(is_need_reward_panel);
    // Laid out last, when the rows of this fill are active and the spare ones are off.
    m_reward_table->Reposition();
}

void DescriptionGameInfoPanelUI::UpdateExpData(const qel3::GameDescriptionData& entry)
{
    // Three cases share this label and the rows: unlimited experience shows "99+" and no rows; a
    // signed-out pupil sees the sum, so a total of 30 reads "+30"; a signed-in one gets a row for
    // each subject with a target above zero. Hiding the label first covers the last case and a
    // total of zero.
    infinity_exp_obj->SetActive(false);
    if (entry.InfinityExperience()) {
        infinity_exp_obj->SetActive(true);
        infinity_exp_Label->SetText(INFINITY_EXP_COUNT);
        is_need_reward_panel = true;
        return;
    }
    if (!qel3::Auth::Instance().IsLoggedIn()) {
        const int total = entry.TotalExperience();
        if (total > 0) {
            infinity_exp_obj->SetActive(true);
            infinity_exp_Label->SetText("+" + std::to_string(total));
            is_need_reward_panel = true;
        }
        return;
    }
    auto& game = const_cast<qel3::GameDescriptionData&>(entry);
    for (const auto& subject : game.StudySubjects()) {
        const int target = entry.GetTargetExperience(*subject);
        if (target > 0) {
            AddExpIconObject(target, *subject);
            is_need_reward_panel = true;
        }
    }
}

void DescriptionGameInfoPanelUI::AddExpIconObject(int exp_count, const qel3::StudySubjectPayload& subject)
{
    // A new row goes through the free list as well, so that both cases continue the same way. The
    // pool grows to the largest number of rows one entry has needed.
    if (m_freeRows.empty())
        m_freeRows.emplace_back(&Instantiate<RewardExpIconItem>(exp_template, *m_reward_table));
    // Copied, not referenced: the erase below would leave a reference to the front element
    // pointing at another row or at none.
    const Ref<RewardExpIconItem> row = m_freeRows.front();
    m_freeRows.erase(m_freeRows.begin());
    m_usedRows.push_back(row);
    row->UpdateInfo(exp_count, subject);
    row->Object().SetActive(true);
}

void DescriptionGameInfoPanelUI::ClearAllUseRewardExpItems()
{
    // The exchange empties the used list before the loop starts. Rows that no longer exist are
    // dropped here instead of returning to the pool.
    for (const Ref<RewardExpIconItem>& row : std::exchange(m_usedRows, {})) {
        if (!row)
            continue;
        row->Object().SetActive(false);
        m_freeRows.push_back(row);
    }
}

void DescriptionGameInfoPanelUI::UpdateMoneyData(const qel3::GameDescriptionData& entry)
{
    const HubFacts* hub = HubFacts::Current();
    // SCH goes first when the hub has both currencies. With no hub facts, or neither currency, the
    // amount is still looked up in DMD and the sprite stays as it is.
    qel3::CurrencyInfo currency = qel3::CurrencyInfo::DMD();
    if (hub && hub->IsSCHexist()) {
        currency = qel3::CurrencyInfo::SCH();
        m_dmd_sprite->SetSpriteName(STONE_SPRITE_NAME);
    } else if (hub && hub->IsDMDexist()) {
        m_dmd_sprite->SetSpriteName(DIAMANT_SPRITE_NAME);
    }
    const int target = entry.GetTargetMoney(currency);
    // The money badge is switched on each fill, so an entry without a money target also hides the
    // amount of the one before.
    m_dmd_obj->SetActive(target > 0);
    if (target > 0) {
        m_dmd_Label->SetText(std::to_string(target));
        is_need_reward_panel = true;
    }
}

void DescriptionGameInfoPanelUI::DoInstallButtonPressed()
{
    if (!m_preview || !m_preview->GameInfo())
        return;
    const qel3::GameDescriptionData& entry = *m_preview->GameInfo();
    LogInfo("DescriptionGameInfoPanelUI DoInstallButtonPressed() m_game_preview_info.URL = " + m_preview->URL());
    LeavingFlow* leaving = LeavingFlow::Current();
    // A second press while a start or a browser is on its way does nothing.
    if (leaving && (!leaving->CanStartAnotherApp() || !leaving->CanLostFocus()))
        return;
    // An up-to-date entry is started, never opened as a link: the branch returns even when there
    // is no flow or no dialog to ask with.
    if (qel3::ServerSelector::Instance().IsSelected() && entry.Status() == Status::InstalledAndUpToDate) {
        const auto* question = SharedPanels::YesNo();
        if (leaving && question && *question)
            leaving->RunWithWarningMessage(m_preview->GameInfo());
        return;
    }
    // A copy, which the answer's callback captures by value: the page may show another entry by
    // the time the pupil answers, and the address opened must be the one that was asked about.
    const std::string url = m_preview->URL();
    if (!IsWebAddress(url)) {
        LogWarning("DescriptionGameInfoPanelUI: an address that is no web page was not offered");
        return;
    }
    // Asked here rather than through the hub's own question, which keeps the busy panel up until the window has lost
    // and regained the focus: a browser that opens behind it would leave the pupil waiting for good.
    const auto* question = SharedPanels::YesNo();
    if (YesNoPanelUI* ask = question ? question->get() : nullptr)
        ask->Ask(Localize("attantion_window_msg_open_url"), {this, [url] {
                                                                 if (PackageBridge::Instance().OpenUrl(url))
                                                                     return;
                                                                 // The flow is looked up again when the answer comes,
                                                                 // since the pointer read at the press may no longer
                                                                 // hold.
                                                                 if (LeavingFlow* leaving = LeavingFlow::Current())
                                                                     leaving->TellLinkNotOpened();
                                                             }});
}

void DescriptionGameInfoPanelUI::DoFilterAllTasksByGame()
{
    if (m_preview && m_preview->GameInfo())
        OnFilterAllTasksByGame.Raise(m_preview->GameInfo());
}

} // namespace orbisk
