#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
class ICredentialsData;
class IPrivateCredentials;
} // namespace qel3

class ChangePasswordPanelUI;
class Input;
class Label;
class Texture;

/// The signed-in pupil's own profile: the name and e-mail address to edit, the school and groups to read, and the
/// ways to the password and school pages. Edits change the credentials in memory at once; they reach the server in
/// one event each time the page starts to hide.
class ChangeProfilePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char CHANGE_SCHOOL_INFO_PANEL_NAME[] = "ChangeSchoolInfoPanel";
    static constexpr char CHANGE_PASSWORD_PANEL_NAME[] = "ChangePasswordPanel";
    static constexpr char DIVINER_SIMBOL[] = ", ";
    static constexpr char CHANGE_PROFILE_SCHOOL_NAME_LOCALISATION_KEY[] = "change_profile_school";

    /// After the change event has been sent.
    Event<qel3::IPrivateCredentials&, qel3::ICredentialsData&> OnChangeProfile;

    void StartInit() override;
    /// Fills every field from the profile, loading what is missing. It writes nothing back.
    void UpdateInfo();
    void TopPanelBackPressed();

    const std::string& FirstName() const { return firs_name_str; }
    void SetFirstName(const std::string& name);
    const std::string& LastName() const { return last_name_str; }
    void SetLastName(const std::string& name);
    const std::string& Email() const { return email_str; }
    /// Drops the characters that no address may hold, and stores a valid result in the credentials.
    void SetEmail(const std::string& address);

    /// Whether the address has an "@", passes the general check, and has a dot with text on both sides after the "@".
    static bool CheckIsCorrectEmail(std::string_view address);
    /// The address without blanks, ";", "#", "%", "^", ":", '"' and "'".
    static std::string FilterEmail(std::string_view address);

    Q_INVOKABLE void DoChangeFirstNamePressed();
    Q_INVOKABLE void DoChangeLastNamePressed();
    Q_INVOKABLE void DoChangeEmailPressed();
    Q_INVOKABLE void DoFirstNameSelected();
    Q_INVOKABLE void DoLastNameSelected();
    Q_INVOKABLE void DoEmailSelected();
    Q_INVOKABLE void DoChangeFirstNameSubmit();
    Q_INVOKABLE void DoChangeLastNameSubmit();
    Q_INVOKABLE void DoChangeEmailSubmit();
    Q_INVOKABLE void DoChangePassword();
    Q_INVOKABLE void DoChangeSchool();
    /// Groups are the school's to change: this only notes the press.
    Q_INVOKABLE void DoChangeGroups();

private:
    void Start() override;
    void UpdatePrivateInfo();
    void LoadCredentials();
    void LoadPrivateCredentials();
    void PublicCredentialsCame(qel3::ICredentialsData& credentials);
    void PrivateCredentialsCame(qel3::IPrivateCredentials& credentials);
    void ShowEmail(const std::string& address);
    void ShowAvatar();
    void SetEditing(SceneObject* edit, SceneObject* done, bool isEditing);
    void HideProfilePanel();
    void ChangeCredetials();

    AUTHORED_REF(Label, login_label)
    AUTHORED_REF(Input, first_name_input)
    AUTHORED_REF(Input, last_name_input)
    AUTHORED_REF(Input, email_input)
    AUTHORED_REF(SceneObject, first_name_edit_button)
    AUTHORED_REF(SceneObject, last_name_edit_button)
    AUTHORED_REF(SceneObject, email_edit_button)
    AUTHORED_REF(SceneObject, first_name_edit_complete_button)
    AUTHORED_REF(SceneObject, last_name_edit_complete_button)
    AUTHORED_REF(SceneObject, email_edit_complete_button)
    AUTHORED_REF(Label, school_label)
    AUTHORED_REF(Label, groups_label)
    AUTHORED_REF(Texture, m_user_avatar_texture)

    std::string firs_name_str;
    std::string last_name_str;
    std::string email_str;
    Ref<HUDAnimationPanel> change_school_panel_ui;
    Ref<ChangePasswordPanelUI> change_password_panel_ui;
    bool is_inited = false;
    /// While the fields are filled from the profile, they write nothing back.
    bool m_isFilling = false;
};

} // namespace orbisk
