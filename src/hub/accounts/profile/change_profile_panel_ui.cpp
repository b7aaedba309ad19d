/*
 * Fills the profile page from the player's public and private data, writes edits back into those
 * items, and sends both to the server when the page starts to hide. UpdateInfo shows what is ready
 * and starts loads for the rest; their completion leads back into UpdateInfo or UpdatePrivateInfo,
 * which then fill the fields. The input handlers update the local items only, and m_isFilling
 * keeps them from taking a fill for an edit. ChangeCredetials is the one place that sends. The
 * page also opens the password form and the school page, and closes the latter with itself.
 */
#include "hub/accounts/profile/change_profile_panel_ui.h"

#include "app_services/localization/localize.h"
#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "core/service/auth.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "data/schools/group_data_payload.h"
#include "data/schools/school_tables.h"
#include "hub/accounts/form_errors.h"
#include "hub/accounts/password/password_panels.h"
#include "hub/accounts/sign_in/email_validation.h"
#include "hub/shell/controller/shared_panels.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "platform/log.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "scene/widgets/texture.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {
namespace {

using qel3::PlayerProfile;

// Dropped wherever they occur in a typed address, not just at its ends.
constexpr std::string_view REMOVED_FROM_EMAIL = " ;#%^:\"'";

// Null while the profile has no public data. A non-null item may still be unloaded, so callers
// test IsReady as well.
std::shared_ptr<qel3::ICredentialsData> PublicCredentials()
{
    const auto data = PlayerProfile::Instance().PublicData();
    return data ? data->Credentials() : nullptr;
}

std::shared_ptr<qel3::IPrivateCredentials> PrivateCredentials()
{
    const auto data = PlayerProfile::Instance().PrivateData();
    return data ? data->Credentials() : nullptr;
}

/// The names of the pupil's groups; the info lists them by uuid, which the school data turns into names.
std::string GroupsText(const qel3::IPlayerPublicData& data, const qel3::IIndexedInfoData& info)
{
    std::vector<std::string> names;
    const auto schools = data.VellacadsData();
    for (const std::string& entry : info.Groups()) {
        const auto group = schools ? schools->GetGroup(entry) : nullptr;
        // A group that the school data does not know, or all of them when there is no school data,
        // appears under its raw entry.
        names.push_back(group ? group->Payload()->Name() : entry);
    }
    // With exactly one group, the name in the info wins over the looked-up one unless it is empty.
    // For example, an unresolved uuid gives way to the info's "7B". With two or more groups there
    // is no telling which one GroupName means, so the list stays.
    if (names.size() == 1 && names.front() != info.GroupName() && !info.GroupName().empty())
        names.front() = info.GroupName();
    return names.empty() ? Localize("no_group_key")
                         : fmt::format("{}", fmt::join(names, ChangeProfilePanelUI::DIVINER_SIMBOL));
}

// Writes only a text that differs. The change handlers write back into the input that called them,
// and this test ends that round after one pass.
void Put(Input* input, const std::string& text)
{
    if (input && input->Text() != text)
        input->SetText(text);
}

} // namespace

void ChangeProfilePanelUI::Start()
{
    // Not at creation: the pages that it finds may come after it in the scene.
    StartInit();
}

void ChangeProfilePanelUI::StartInit()
{
    // Both Start and UpdateInfo come here, in either order. The flag lets the first call do the
    // work, so the handlers are added once; a second HideProfilePanel would send the credentials
    // twice per hide.
    if (is_inited)
        return;
    is_inited = true;
    PanelManager& panels = *PanelManager::Instance();
    change_school_panel_ui = panels.GetPanelByName<HUDAnimationPanel>(CHANGE_SCHOOL_INFO_PANEL_NAME);
    change_password_panel_ui = panels.GetPanelByName<ChangePasswordPanelUI>(CHANGE_PASSWORD_PANEL_NAME);
    if (change_school_panel_ui)
        change_school_panel_ui->Hide(0.0F);
    if (change_password_panel_ui)
        change_password_panel_ui->Hide(0.0F);
    OnHideStart.Add(this, &ChangeProfilePanelUI::HideProfilePanel);
    if (!first_name_input)
        return;
    first_name_input->OnChanged.Add(this, &ChangeProfilePanelUI::SetFirstName);
    if (last_name_input)
        last_name_input->OnChanged.Add(this, &ChangeProfilePanelUI::SetLastName);
    if (email_input)
        email_input->OnChanged.Add(this, &ChangeProfilePanelUI::SetEmail);
}

void ChangeProfilePanelUI::UpdateInfo()
{
    // The page may be filled before its Start has run, so the panels and handlers are set up here
    // if need be.
    StartInit();
    const qel3::IPlayerProfile& profile = PlayerProfile::Instance();
    if (login_label)
        login_label->SetText(profile.Username().value_or(""));
    const auto publicData = profile.PublicData();
    const auto info = publicData ? publicData->IndexedInfo() : nullptr;
    // Until the info is ready, the school and group labels keep their earlier text.
    if (info && info->IsReady()) {
        if (school_label)
            school_label->SetText(info->SchoolName());
        if (groups_label)
            groups_label->SetText(GroupsText(*publicData, *info));
    }
    const auto credentials = PublicCredentials();
    if (credentials && credentials->IsReady()) {
        // Raised around the fill so that SetFirstName and SetLastName, if the inputs call them, do
        // not write the loaded names back as edits.
        m_isFilling = true;
        firs_name_str = credentials->FirstName();
        last_name_str = credentials->SecondName();
        Put(first_name_input, firs_name_str);
        Put(last_name_input, last_name_str);
        m_isFilling = false;
    } else {
        // A successful load calls UpdateInfo again, which then takes the branch above.
        LoadCredentials();
    }
    UpdatePrivateInfo();
    ShowAvatar();
}

void ChangeProfilePanelUI::ShowAvatar()
{
    if (!m_user_avatar_texture)
        return;
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto avatar = publicData ? publicData->Avatar() : nullptr;
    // Cleared first, so a missing or still loading avatar leaves an empty picture and not the
    // previous one.
    m_user_avatar_texture->SetImage({});
    if (!avatar)
        return;
    if (!avatar->IsReady()) {
        // When the load succeeds, this method runs again and finds the avatar ready. A load under
        // way is not started a second time.
        if (!avatar->IsLoading())
            avatar->Load({this, &ChangeProfilePanelUI::ShowAvatar},
                         {this, [] { LogError(AtNow("ChangeProfilePanelUI avatar failed to load")); }});
        return;
    }
    // Ready does not promise an image; without one the picture stays empty.
    if (const auto image = avatar->Image())
        m_user_avatar_texture->SetImageBytes(*image);
}

void ChangeProfilePanelUI::UpdatePrivateInfo()
{
    const auto credentials = PrivateCredentials();
    if (!credentials || !credentials->IsReady()) {
        LoadPrivateCredentials();
        return;
    }
    // The stored address is shown as it is: filtering it here would change it without an edit.
    m_isFilling = true;
    email_str = credentials->Email();
    Put(email_input, email_str);
    // Called directly because SetEmail returns at once while m_isFilling is set, so a stored
    // address that fails the check still gets its error line.
    ShowEmail(email_str);
    m_isFilling = false;
}

// The sign-in's loads may still be under way when the page opens. Their end is waited for by the item's event, since
// the callbacks of a second call to Load during a load are dropped; until then the page neither keeps an edit nor
// saves on leaving.
void ChangeProfilePanelUI::LoadCredentials()
{
    const auto credentials = PublicCredentials();
    if (!credentials || credentials->IsReady())
        return;
    // AddUnique, because UpdateInfo may run several times during one load and the page needs a
    // single call at its end.
    if (credentials->IsLoading())
        return credentials->OnLoaded.AddUnique(this, &ChangeProfilePanelUI::PublicCredentialsCame);
    // A failure is only logged. The fields keep their text, and the next UpdateInfo tries the load
    // again.
    credentials->Load({this, &ChangeProfilePanelUI::UpdateInfo},
                      {this, [] { LogError(AtNow("LoadCredentials() OnCredentialsLoadedFailed")); }});
}

void ChangeProfilePanelUI::LoadPrivateCredentials()
{
    const auto credentials = PrivateCredentials();
    if (!credentials || credentials->IsReady())
        return;
    if (credentials->IsLoading())
        return credentials->OnLoaded.AddUnique(this, &ChangeProfilePanelUI::PrivateCredentialsCame);
    credentials->Load({this, &ChangeProfilePanelUI::UpdatePrivateInfo},
                      {this, [] { LogError(AtNow("LoadPrivateCredentials() OnPrivateCredentialsLoadedFailed")); }});
}

void ChangeProfilePanelUI::PublicCredentialsCame(qel3::ICredentialsData& credentials)
{
    // Taken off before the update, so the handler serves one load; a later load subscribes anew if
    // the page has to wait for it.
    credentials.OnLoaded.Remove(this, &ChangeProfilePanelUI::PublicCredentialsCame);
    UpdateInfo();
}

void ChangeProfilePanelUI::PrivateCredentialsCame(qel3::IPrivateCredentials& credentials)
{
    credentials.OnLoaded.Remove(this, &ChangeProfilePanelUI::PrivateCredentialsCame);
    UpdatePrivateInfo();
}

void ChangeProfilePanelUI::SetFirstName(const std::string& name)
{
    firs_name_str = name;
    // Changes nothing when the input itself reported the name, but keeps it in step when the name
    // comes from another caller.
    Put(first_name_input, name);
    const auto credentials = PublicCredentials();
    // Before the item is ready, the name stays in the page's own string and input; the fill after
    // the load replaces both with the stored name.
    if (!m_isFilling && credentials && credentials->IsReady())
        credentials->SetFirstName(name);
}

void ChangeProfilePanelUI::SetLastName(const std::string& name)
{
    last_name_str = name;
    Put(last_name_input, name);
    const auto credentials = PublicCredentials();
    if (!m_isFilling && credentials && credentials->IsReady())
        credentials->SetSecondName(name);
}

std::string ChangeProfilePanelUI::FilterEmail(std::string_view address)
{
    std::string filtered;
    for (const char c : address)
        if (REMOVED_FROM_EMAIL.find(c) == std::string_view::npos)
            filtered += c;
    return filtered;
}

void ChangeProfilePanelUI::SetEmail(const std::string& address)
{
    // Unlike the name setters, this one does nothing at all during a fill, so a stored address is
    // not filtered.
    if (m_isFilling)
        return;
    email_str = FilterEmail(address);
    // Puts the filtered text back, so a removed character vanishes as it is typed. If that raises
    // OnChanged again, the second pass finds equal text and stops there.
    Put(email_input, email_str);
    const bool isValid = CheckIsCorrectEmail(email_str);
    const auto credentials = PrivateCredentials();
    // Only a valid address reaches the item. While the pupil is halfway through typing, the item
    // keeps the last valid one, and that is what a hide sends.
    if (isValid && credentials && credentials->IsReady())
        credentials->SetEmail(email_str);
    ShowEmail(email_str);
}

void ChangeProfilePanelUI::ShowEmail(const std::string& address)
{
    // An empty field shows no error, though CheckIsCorrectEmail refuses it and SetEmail therefore
    // does not store it.
    SetErrorKey(email_input, address.empty() || CheckIsCorrectEmail(address) ? "" : "change_profile_email_wrong");
}

// Adds to the general email check that the domain needs a dot with at least one character on each
// side.
bool ChangeProfilePanelUI::CheckIsCorrectEmail(std::string_view address)
{
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || !EmailValidation::IsValidEmailAddress(address))
        return false;
    const std::string_view domain = address.substr(at + 1);
    const std::size_t dot = domain.find('.');
    return dot != std::string_view::npos && dot >= 1 && dot + 2 <= domain.size();
}

void ChangeProfilePanelUI::DoChangeFirstNamePressed()
{
    // Only moves the focus; the swap to the "done" button is left to DoFirstNameSelected. The last
    // name and the email work the same way.
    if (first_name_input)
        first_name_input->SetFocused(true);
}

void ChangeProfilePanelUI::DoFirstNameSelected()
{
    SetEditing(first_name_edit_button, first_name_edit_complete_button, true);
}

void ChangeProfilePanelUI::DoChangeLastNamePressed()
{
    if (last_name_input)
        last_name_input->SetFocused(true);
}

void ChangeProfilePanelUI::DoLastNameSelected()
{
    SetEditing(last_name_edit_button, last_name_edit_complete_button, true);
}

void ChangeProfilePanelUI::DoChangeEmailPressed()
{
    if (email_input)
        email_input->SetFocused(true);
}

void ChangeProfilePanelUI::DoEmailSelected()
{
    SetEditing(email_edit_button, email_edit_complete_button, true);
}

void ChangeProfilePanelUI::DoChangeFirstNameSubmit()
{
    if (first_name_input)
        SetFirstName(first_name_input->Text());
    SetEditing(first_name_edit_button, first_name_edit_complete_button, false);
}

void ChangeProfilePanelUI::DoChangeLastNameSubmit()
{
    if (last_name_input)
        SetLastName(last_name_input->Text());
    SetEditing(last_name_edit_button, last_name_edit_complete_button, false);
}

void ChangeProfilePanelUI::DoChangeEmailSubmit()
{
    if (email_input)
        SetEmail(email_input->Text());
    SetEditing(email_edit_button, email_edit_complete_button, false);
}

void ChangeProfilePanelUI::SetEditing(SceneObject* edit, SceneObject* done, bool isEditing)
{
    // Exactly one of the pair is asked to be active, so a field offers either "edit" or "done".
    SetActive(edit, !isEditing);
    SetActive(done, isEditing);
}

void ChangeProfilePanelUI::DoChangePassword()
{
    if (change_password_panel_ui)
        change_password_panel_ui->Show(1.0F);
}

void ChangeProfilePanelUI::DoChangeGroups()
{
    if (const HubFacts* hub = HubFacts::Current())
        hub->DebugLogNow("DoChangeGroups");
}

void ChangeProfilePanelUI::DoChangeSchool()
{
    // May be null, and so may the bar that it points to. The first stops the opening; the second
    // only skips the bar's title, buttons and the top anchor.
    const auto* topBar = SharedPanels::TopBar();
    if (!change_school_panel_ui || !topBar)
        return;
    if (BannerTopPanelUI* bar = topBar->get()) {
        bar->SetPageNameLocalizer(CHANGE_PROFILE_SCHOOL_NAME_LOCALISATION_KEY);
        // The back button takes the profile button's place; its press is handled by
        // TopPanelBackPressed.
        bar->SetIsButtonProfileShow(false);
        bar->SetIsButtonBackShow(true);
        change_school_panel_ui->ConnectTopTo(bar->GetBottomTransform(), 0, 1);
    }
    QQuickItem* root = PanelManager::Instance()->GetRootTransform();
    // Both sides are tied to the root before Show, so the page spans its full width from the start
    // of the animation.
    change_school_panel_ui->ConnectLeftTo(root, 0, 0);
    change_school_panel_ui->ConnectRightTo(root, 1, 0);
    change_school_panel_ui->Show(1.0F);
}

void ChangeProfilePanelUI::TopPanelBackPressed()
{
    // Does nothing unless the school page is open, so a back press meant for another page passes
    // by.
    if (!change_school_panel_ui || !change_school_panel_ui->IsVisible())
        return;
    change_school_panel_ui->Hide(1.0F);
    // AccountsFlow shows the profile again, as DoChangeSchool has altered the top bar.
    if (AccountsFlow* accounts = AccountsFlow::Current())
        accounts->ShowChangeProfile();
}

void ChangeProfilePanelUI::HideProfilePanel()
{
    // Closed without animation, so the school page does not linger over whatever replaces the
    // profile.
    if (change_school_panel_ui && change_school_panel_ui->IsVisible())
        change_school_panel_ui->Hide(0.0F);
    ChangeCredetials();
}

void ChangeProfilePanelUI::ChangeCredetials()
{
    // Sent on every hide, edited or not; but never from items that have not loaded, which would blank the server's.
    const auto privateCredentials = PrivateCredentials();
    // Both items travel in one event, so if either is missing or unloaded, neither is sent. After
    // a sign-out nothing is sent either.
    const auto publicCredentials = PublicCredentials();
    if (!qel3::Auth::Instance().IsLoggedIn() || !privateCredentials || !publicCredentials ||
        !privateCredentials->IsReady() || !publicCredentials->IsReady())
        return;
    qel3::EventsSender::Instance().Send(qel3::EventsDatabase::GetGeneralChangeCredentials(
        qel3::Serialized(privateCredentials->Value()), qel3::Serialized(publicCredentials->Value())));
    // Raised right after the send, without waiting for the server's answer; listeners get the
    // local values.
    OnChangeProfile.Raise(*privateCredentials, *publicCredentials);
}

} // namespace orbisk
