#pragma once

#include "hub/shell/frame/balance.h"
#include "platform/crypto/bytes.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
class IPlayerPublicData;
}

class Label;
class ScrollView;
class Sprite;
class Texture;

/// The side menu: who is signed in, and the hub's entries. The hub builds it each time it opens and lets it go once
/// closed, so it reads the pupil's data as it is built and follows it while it is open. Each entry only raises its
/// event.
class ProfilePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A press outside the menu.
    Event<> OnMissClickPressed;
    Event<> OnGamesPressed;
    Event<> OnSchoolBooksPressed;
    Event<> OnReportCardPressed;
    /// The "Tasks" entry, whatever its name: the tasks flow opens the pupil's tasks page on it.
    Event<> OnCharacterPressed;
    Event<> OnShopItemsPressed;
    Event<> OnZentorPressed;
    Event<> OnIslandPressed;
    Event<> OnChangeProfilePressed;
    Event<> OnOptionsPressed;
    Event<> OnLogoutPressed;
    /// The profile's web page has been opened.
    Event<> OnProfileClicked;

    void StartInit() override;
    void PanelLogin();
    void PanelLogout();
    /// Lets go of the pupil's picture that a menu built again would show at once, built or not: at a sign-out, so that
    /// a shared computer keeps nothing of the last pupil.
    static void ForgetShownAvatar();
    /// Whether a picture is kept for a menu built again.
    static bool KeepsShownAvatar();

    /// Does nothing while nobody is signed in. What is missing gets loaded, and is shown when it arrives.
    void UpdateProfileInfo();

    std::string ServerName() const;
    std::string GroupName() const;
    std::string UserName() const;
    /// A long name is cut.
    void SetUserName(const std::string& name);
    int TotalExperience() const { return m_totalExperience; }
    void SetTotalExperience(int experience);

    /// The balance with the announced changes.
    int ExpectationMoney() const { return m_money.Value(); }
    /// Takes the new balance.
    void SetExpectationMoney(int balance);

    void SetIslandButtonState(bool isShown) { IslandButton->SetActive(isShown); }
    void ShowIslandButton() { SetIslandButtonState(true); }
    void HideIslandButton() { SetIslandButtonState(false); }
    SceneObject* GetReportCardButtonObject() const { return report_card_button_obj; }
    SceneObject* GetShopItemsButtonObject() const { return shop_items_button_obj; }
    ScrollView* GetScrollView() const { return m_scroll_view; }

    int BaseWidgetWidth() const { return static_cast<int>(m_base_widget->width()); }
    void SetBaseWidgetWidth(int width) { m_base_widget->setWidth(width); }
    void SetWidthToPortret() { SetBaseWidgetWidth(m_width_for_portret); }
    void SetWidthToLandscape() { SetBaseWidgetWidth(m_width_for_landscape); }

    /// The pupil's page on the school's web site. It holds the access token: never log it.
    std::string ProfileURL() const;

    /// Opens the web profile in the browser, signed in. The address, with the access token in its fragment, reaches
    /// the browser through a private page (`OpenPrivately`), so it is on no command line; it does stay in the
    /// browser's history.
    Q_INVOKABLE void OnProfileButtonClicked();
    Q_INVOKABLE void DoMissClickPressed() { OnMissClickPressed.Raise(); }
    Q_INVOKABLE void DoGamesPressed() { OnGamesPressed.Raise(); }
    Q_INVOKABLE void DoSchoolBooksPressed() { OnSchoolBooksPressed.Raise(); }
    Q_INVOKABLE void DoReportCardPressed() { OnReportCardPressed.Raise(); }
    Q_INVOKABLE void DoCharacterPressed() { OnCharacterPressed.Raise(); }
    Q_INVOKABLE void DoShopItemsPressed() { OnShopItemsPressed.Raise(); }
    Q_INVOKABLE void DoZentorPressed() { OnZentorPressed.Raise(); }
    Q_INVOKABLE void DoIslandPressed() { OnIslandPressed.Raise(); }
    Q_INVOKABLE void DoChangeProfilePressed() { OnChangeProfilePressed.Raise(); }
    Q_INVOKABLE void DoOptionsPressed() { OnOptionsPressed.Raise(); }
    Q_INVOKABLE void DoLogoutPressed() { OnLogoutPressed.Raise(); }

private:
    void ShowMoney();
    void ShowName(const qel3::IPlayerPublicData& data);
    void ShowGroupAndSchool(const qel3::IPlayerPublicData& data);
    void ShowAvatar(const qel3::IPlayerPublicData& data);

    AUTHORED_REF(SceneObject, IslandButton)
    AUTHORED_REF(SceneObject, report_card_button_obj)
    AUTHORED_REF(SceneObject, shop_items_button_obj)
    AUTHORED_REF(ScrollView, m_scroll_view)
    AUTHORED_REF(Label, m_server_name_label)
    AUTHORED_REF(Label, m_group_name_label)
    AUTHORED_REF(Label, m_user_name_label)
    AUTHORED_REF(Label, m_total_experience_label)
    AUTHORED_REF(Label, m_money_label)
    AUTHORED_REF(Sprite, m_money_sprite)
    AUTHORED_REF(Texture, m_user_avatar_texture)
    AUTHORED_REF(SceneObject, m_base_widget)
    AUTHORED(int, m_width_for_portret, 500)
    AUTHORED(int, m_width_for_landscape, 360)

    int m_totalExperience = 0;
    ExpectedMoney m_money;
    /// What the avatar shows, or is being decoded from.
    Bytes m_avatarBytes;
};

} // namespace orbisk
