#pragma once

#include "hub/content/catalogue/game_preview.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <map>

namespace orbisk {

class Grid;
class Label;
class ScrollView;
class Sprite;
class Texture;

/// One experience reward of a catalogue entry: a subject's icon and the amount.
class RewardExpIconItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateInfo(int exp_count, const qel3::StudySubjectPayload& current_subject);

    AUTHORED_REF(Label, exp_count_Label)
    AUTHORED_REF(Sprite, subject_icon_Sprite)
};

/// The details of one catalogue entry: icon, name, version line, description, what it offers, a button that starts it
/// or opens its address, and one that lists its tasks. Every fill rebuilds the page; what an earlier fill still has
/// under way is dropped. Main thread only.
class DescriptionGameInfoPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char STONE_SPRITE_NAME[] = "stone_128";
    static constexpr char DIAMANT_SPRITE_NAME[] = "crystal";
    static constexpr char INFINITY_EXP_COUNT[] = "99+";
    static constexpr char ITEMS_REWARD_EXIST[] = "is_items_reward_exist";
    static constexpr char GAME_DESCRIPTION_DATA_STATUS_LINK[] = "gameDescriptionData_status_Link";

    Event<const std::shared_ptr<qel3::GameDescriptionData>&> OnFilterAllTasksByGame;

    ~DescriptionGameInfoPanelUI() override;

    const std::shared_ptr<TemplateGamePreview>& GamePreviewInfo() const { return m_preview; }
    void SetDescriptionGamePreviewInfo(std::shared_ptr<TemplateGamePreview> preview);
    static const std::map<int, std::string>& GameStatusLocaliser();
    /// The key of the install-or-run button: by the entry's status, or the link's while no server is selected.
    static std::string ButtonKey(const qel3::GameDescriptionData& entry, bool isServerSelected);
    /// An address from the server is opened only if it leads to a web page.
    static bool IsWebAddress(const std::string& url);

    Q_INVOKABLE void DoInstallButtonPressed();
    Q_INVOKABLE void DoFilterAllTasksByGame();

    AUTHORED_REF(Label, version_label)
    AUTHORED_REF(Texture, m_gameIconTexture)
    AUTHORED_REF(SceneObject, m_gameIconDefaultObj)
    AUTHORED_REF(Label, m_gameNameLabel)
    AUTHORED_REF(Label, m_gameDescriptionLabel)
    AUTHORED_REF(SceneObject, m_install_button_obj)
    AUTHORED_REF(Label, m_install_button_label)
    AUTHORED_REF(SceneObject, m_quests_button_obj)
    AUTHORED_REF(SceneObject, m_installed_label_obj)
    AUTHORED_REF(SceneObject, m_reward_panel_obj)
    AUTHORED_REF(ScrollView, m_scroll)
    AUTHORED_REF(Grid, m_reward_table)
    AUTHORED_REF(SceneObject, reward_item_obj)
    AUTHORED_REF(SceneObject, infinity_exp_obj)
    AUTHORED_REF(Label, infinity_exp_Label)
    AUTHORED_REF(SceneObject, m_dmd_obj)
    AUTHORED_REF(Sprite, m_dmd_sprite)
    AUTHORED_REF(Label, m_dmd_Label)
    AUTHORED_TEMPLATE(exp_template)

private:
    void OnCreate() override;
    /// The name, the description and the button's text, in the current language.
    void ShowTexts();
    void UpdateRewardPanel(const qel3::GameDescriptionData& entry);
    void UpdateExpData(const qel3::GameDescriptionData& entry);
    void UpdateMoneyData(const qel3::GameDescriptionData& entry);
    void AddExpIconObject(int exp_count, const qel3::StudySubjectPayload& subject);
    void ClearAllUseRewardExpItems();
    void OnIconTextureLoadComplete(TemplateGamePreview& preview);

    std::shared_ptr<TemplateGamePreview> m_preview;
    std::vector<Ref<RewardExpIconItem>> m_freeRows;
    std::vector<Ref<RewardExpIconItem>> m_usedRows;
    bool is_need_reward_panel = false;
};

} // namespace orbisk
