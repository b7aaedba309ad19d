/*
 * Fills the side menu with the signed-in pupil's name, group, school, experience, money and
 * picture, and keeps them current. StartInit subscribes to the hub's events, and PanelLogin adds
 * the loaded events of the pupil's data, which lead to UpdateProfileInfo. That method shows what
 * is ready and starts loads for missing credentials and school info, with itself as the callback,
 * so a finished load brings control back to it. PanelLogout undoes the subscriptions and clears
 * labels and picture. The last picture is kept in the runtime scope, outside any one menu.
 */
#include "hub/shell/frame/profile_panel_ui.h"

#include "core/service/auth.h"
#include "core/service/website.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/hub_events.h"
#include "hub/shell/hub_log.h"
#include "platform/device/package_bridge.h"
#include "platform/runtime/runtime.h"
#include "platform/text/unicode.h"
#include "profile/player/hub_observer.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"

namespace orbisk {
namespace {

using qel3::DutyLevel;
using qel3::PlayerProfile;

// Counted in UTF-16 units, not bytes. A name of 26 units is shown whole; one of 30 becomes its
// first 26 and "...".
constexpr std::size_t LONGEST_NAME = 26;
// Inclusive: level 400 still shows a group, 401 and above a role title.
constexpr int HIGHEST_PUPIL_LEVEL = 400;

/// Null for a level that has no title.
const char* RoleKey(DutyLevel level)
{
    switch (level) {
    case DutyLevel::Teacher:
        return "duty_teacher_key";
    case DutyLevel::GroupAdmin:
        return "duty_form_master_key";
    case DutyLevel::SchoolAdmin:
        return "duty_school_members_administration_key";
    case DutyLevel::SchoolOwner:
        return "duty_school_administration_key";
    default:
        return nullptr;
    }
}

// Starts a load unless the item is ready or already on its way, so repeated refreshes do not start
// a second one. On success the whole UpdateProfileInfo runs again, not just the part that asked.
// `failure` is captured as a bare pointer and must outlive the load; the callers pass string
// literals.
template <class Item>
void LoadAndRefresh(Item& item, ProfilePanelUI& menu, const char* failure)
{
    if (!item.IsReady() && !item.IsLoading())
        item.Load({&menu, &ProfilePanelUI::UpdateProfileInfo}, {&menu, [failure] { LogError(AtNow(failure)); }});
}

/// The pupil's picture as a menu last showed it, with the bytes that it was decoded from. A menu built again shows it
/// from its first frame while a worker decodes the bytes anew, as a menu kept built would have; only for the same
/// bytes, so that no other pupil's picture ever shows.
struct ShownAvatar {
    // Compared with the current avatar's bytes in ShowAvatar before the picture is used.
    Bytes bytes;
    QImage picture;
};

/// Calls `action` with the loaded event of each item that the menu follows.
void ForEachFollowed(const auto& action)
{
    const qel3::IPlayerProfile& profile = PlayerProfile::Instance();
    const auto publicData = profile.PublicData();
    const auto privateData = profile.PrivateData();
    // Without both halves of the profile nothing is called, so a subscription or its removal
    // silently does nothing.
    if (!publicData || !privateData)
        return;
    action(publicData->Avatar()->OnLoaded);
    action(publicData->Experience()->OnLoaded);
    action(privateData->MoneyAccounts()->OnLoaded);
}

} // namespace

void ProfilePanelUI::StartInit()
{
    HubEvents::Instance().OnUserLoginLoadComplete.Add(this, &ProfilePanelUI::PanelLogin);
    qel3::HubObserver::Instance().OnExperienceUpdated.Add(this, &ProfilePanelUI::SetTotalExperience);
    OnShowStart.Add(this, [this] { m_scroll_view->ResetPosition(); });
    connect(m_user_avatar_texture, &Texture::imageChanged, this, [this] {
        // An empty image clears the kept copy too. Otherwise the picture is stored with
        // m_avatarBytes, which ShowAvatar therefore sets before it touches the texture.
        const QImage& picture = m_user_avatar_texture->Image();
        Runtime::Get<ShownAvatar>() = picture.isNull() ? ShownAvatar{} : ShownAvatar{m_avatarBytes, picture};
    });
    // A menu that is built after the pupil's data has come follows it from now on.
    if (const AccountsFlow* accounts = AccountsFlow::Current(); accounts && accounts->IsVistalLoggedIn())
        PanelLogin();
}

void ProfilePanelUI::PanelLogin()
{
    // StartInit and the login event can both lead here; AddUnique keeps one subscription, so that
    // one loaded event causes one refresh. Nothing is drawn by this call itself.
    ForEachFollowed([this](auto& onLoaded) { onLoaded.AddUnique(this, &ProfilePanelUI::UpdateProfileInfo); });
}

void ProfilePanelUI::PanelLogout()
{
    // This goes through the profile's current data, so it has to run while that data is still the
    // pupil's who is leaving.
    ForEachFollowed([this](auto& onLoaded) { onLoaded.RemoveAll(this); });
    m_money = {};
    // The next pupil on this device may have none of these to replace them.
    m_user_avatar_texture->SetImage({});
    m_group_name_label->SetText({});
    m_server_name_label->SetText({});
    SetTotalExperience(0);
}

void ProfilePanelUI::ForgetShownAvatar()
{
    // Empties only the kept copy. The texture of an open menu is cleared by PanelLogout.
    Runtime::Get<ShownAvatar>() = {};
}

bool ProfilePanelUI::KeepsShownAvatar()
{
    return !Runtime::Get<ShownAvatar>().picture.isNull();
}

// Redraws everything on each call, whichever item has arrived, so each part must cope with missing
// data and with being repeated.
void ProfilePanelUI::UpdateProfileInfo()
{
    if (!qel3::Auth::Instance().IsLoggedIn())
        return;
    const auto data = PlayerProfile::Instance().PublicData();
    ShowMoney();
    ShowName(*data);
    ShowGroupAndSchool(*data);
    // No load is started here for experience that is not ready: its loaded event, followed since
    // PanelLogin, leads back to this method.
    if (const auto experience = data->Experience(); experience->IsReady())
        SetTotalExperience(experience->TotalExperience());
    ShowAvatar(*data);
}

void ProfilePanelUI::ShowMoney()
{
    const std::optional<Balance> balance = Balance::Read();
    // Without a balance both the icon and the number are hidden, rather than showing a zero.
    m_money_sprite->SetActive(balance.has_value());
    m_money_label->SetActive(balance.has_value());
    if (balance) {
        m_money_sprite->SetSpriteName(balance->spriteName);
        SetExpectationMoney(balance->amount);
    }
}

void ProfilePanelUI::ShowName(const qel3::IPlayerPublicData& data)
{
    const auto credentials = data.Credentials();
    // Both names are needed. With a first name but an empty second name, the user name is shown
    // instead.
    if (credentials->IsReady() && !credentials->FirstName().empty() && !credentials->SecondName().empty()) {
        SetUserName(credentials->FirstName() + " " + credentials->SecondName());
        return;
    }
    // Stands in while the credentials load. If they are ready but incomplete it stays, because
    // LoadAndRefresh does nothing for a ready item.
    SetUserName(PlayerProfile::Instance().Username().value_or(""));
    LoadAndRefresh(*credentials, *this, "LoadCredentials() OnCredentialsLoadedFailed");
}

void ProfilePanelUI::ShowGroupAndSchool(const qel3::IPlayerPublicData& data)
{
    const auto info = data.IndexedInfo();
    if (!info) {
        LogError(AtNow("UpdateProfileInfo() PlayerProfile.Instance.PublicData.IndexedInfo == null"));
        return;
    }
    if (!info->IsReady()) {
        LoadAndRefresh(*info, *this, "LoadInfo() OnInfoLoadedFailed");
        return;
    }
    const DutyLevel level = info->GetDutyLevel();
    // Above the pupil levels a title replaces the group name. A level for which RoleKey gives null
    // leaves the label as it was.
    if (static_cast<int>(level) > HIGHEST_PUPIL_LEVEL) {
        if (const char* role = RoleKey(level))
            m_group_name_label->SetTextKey(role);
    } else if (info->GroupName().empty()) {
        m_group_name_label->SetTextKey("no_group_key");
    } else {
        m_group_name_label->SetText(info->GroupName());
    }
    m_server_name_label->SetText(info->SchoolName());
}

void ProfilePanelUI::ShowAvatar(const qel3::IPlayerPublicData& data)
{
    const auto avatar = data.Avatar();
    if (!avatar || !avatar->IsReady())
        return;
    // The image may be absent even when the avatar is ready; the texture then stays as it is.
    auto image = avatar->Image();
    if (!image)
        return;
    m_avatarBytes = std::move(*image);
    // The kept picture only fills an empty texture, and only if its bytes equal the new ones. On a
    // later refresh the texture already has an image, so this is skipped.
    if (const ShownAvatar& shown = Runtime::Get<ShownAvatar>();
        !m_user_avatar_texture->HasImage() && !shown.picture.isNull() && shown.bytes == m_avatarBytes)
        m_user_avatar_texture->SetImage(shown.picture);
    m_user_avatar_texture->SetImageBytes(m_avatarBytes);
}

std::string ProfilePanelUI::ServerName() const
{
    return m_server_name_label->Text();
}

std::string ProfilePanelUI::GroupName() const
{
    return m_group_name_label->Text();
}

std::string ProfilePanelUI::UserName() const
{
    return m_user_name_label->Text();
}

void ProfilePanelUI::SetUserName(const std::string& name)
{
    m_user_name_label->SetText(Utf16Length(name) > LONGEST_NAME ? Utf16Substring(name, 0, LONGEST_NAME) + "..." : name);
}

void ProfilePanelUI::SetTotalExperience(int experience)
{
    // The field and the label change together, so TotalExperience() matches what is shown.
    m_totalExperience = experience;
    m_total_experience_label->SetText(std::to_string(experience));
}

void ProfilePanelUI::SetExpectationMoney(int balance)
{
    m_money.SetBalance(balance);
    // Shows Value() and not the argument: it includes the announced changes and may differ from
    // the plain balance.
    m_money_label->SetText(std::to_string(m_money.Value()));
}

std::string ProfilePanelUI::ProfileURL() const
{
    // The token is appended with no separator, so the path has to end in a slash.
    return qel3::Constants::WebsitePage("/schooladmin/#/auth/") + qel3::Auth::Instance().Token();
}

void ProfilePanelUI::OnProfileButtonClicked()
{
    // The result is held until navigation has been dealt with; only then is a failure told.
    // OnProfileClicked is raised in either case.
    const bool opened = PackageBridge::Instance().OpenPrivately(ProfileURL());
    NavigationFlow::Current()->OnProfileMissClickPressed();
    if (!opened)
        LeavingFlow::Current()->TellLinkNotOpened();
    OnProfileClicked.Raise();
}

} // namespace orbisk
