#pragma once

#include "hub/content/catalogue/catalogue_listing.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <memory>

namespace orbisk {

namespace qel3 {
class StudySubjectPayload;
}

class Label;
class RecycledGrid;
class ScrollView;
class SelectorItem;
class Sprite;
class Texture;

/// One cell of the catalogue: icon, name, the pupil's experience and money against what the entry offers.
/// Cells are pooled by the page's grid and filled again as the view moves; the icon is asked for when it is shown.
class GameItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char INFINITY_EXP_COUNT[] = "/99+";
    static constexpr char STONE_SPRITE_NAME[] = "stone_128";
    static constexpr char DIAMANT_SPRITE_NAME[] = "crystal";

    Event<GameItemBase&> OnGameClickPressed;

    ~GameItemBase() override;

    const std::shared_ptr<TemplateGamePreview>& GamePreviewInfo() const { return m_preview; }
    /// Attaches a preview and fills the cell, asking for its icon if it is not there yet. A late icon of an earlier
    /// preview is ignored.
    void SetGamePreviewInfo(std::shared_ptr<TemplateGamePreview> preview);
    void GamePreviewInfoUpdate();
    void ClearTexture();
    /// "earned/target", or "earned/99+" for an entry without a limit.
    static std::string ExperienceText(int earned, int target, bool isInfinite);

    Q_INVOKABLE void DoGameClickPressed() { OnGameClickPressed.Raise(*this); }

    /// The cell's background; its width is the cell's width before scaling.
    AUTHORED_REF(QQuickItem, obj_sprite)
    AUTHORED_REF(Texture, m_gameIconTexture)
    AUTHORED_REF(SceneObject, m_gameIconDefaultSprite)
    AUTHORED_REF(Label, m_gameNameLabel)
    AUTHORED_REF(Label, m_game_exp_Label)
    AUTHORED_REF(Label, m_game_money_Label)
    AUTHORED_REF(SceneObject, m_exp_icon_sprite)
    AUTHORED_REF(SceneObject, m_money_badge)
    AUTHORED_REF(Sprite, m_money_icon_sprite)

protected:
    void OnCreate() override;

private:
    void ShowName();
    void UpdateExpData(const qel3::GameDescriptionData& entry);
    void UpdateMoneyData(const qel3::GameDescriptionData& entry);
    void OnIconArrived(TemplateGamePreview& preview);
    void LeavePreview();

    std::shared_ptr<TemplateGamePreview> m_preview;
};

/// The catalogue page: the entries of one type, games or books, filtered by the report card's subject while it stands
/// beside the page. What it lists is the catalogue's listing (`CatalogueListing`), which outlives the page: a page
/// built again shows what the last one showed. The grid fills only the cells in view from it. Main thread only.
class GamesViewPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using Preview = std::shared_ptr<TemplateGamePreview>;
    using GameTypes = qel3::GameDescriptionData::GameTypes;

    Event<GameItemBase&> OnGameClickPressed;
    Event<> OnFilterContentTypePressed;

    /// The grid makes its cells as the view needs them, so nothing is made ahead.
    void CreatePull(int) {}
    /// Forgets the entries and empties the grid, as after a sign-out.
    void ClearObjList();
    /// The cells that show entries now, in list order.
    std::vector<Ref<GameItemBase>> GetObjList() const;
    /// The entries that the last fill listed, in order.
    const std::vector<Preview>& ListedPreviews() const { return Listing().Listed(); }

    void ShowAllGamePreview(GameTypes gameType);
    void ShowGamePreviewBySubject(GameTypes gameType);
    void InitAllGames(GameTypes gameType);
    void ShowFiltredGamePreview(const qel3::Indexator<Preview>& filtered);
    /// While the entries load: the cells and the empty look give way to the busy look, until the next fill.
    void ShowLoading();
    /// The cells on show read the pupil's experience and money again, as after a sign-in.
    void UpdateFigures();
    void ResetFilterForGamePreview();
    std::shared_ptr<qel3::StudySubjectPayload> GetCurrentSubjectGameFilter() const;
    /// The cell of a listed entry, brought into view first if it was not; null for an entry not listed.
    GameItemBase* GetGameItemBaseByTechName(const std::string& techName) const;
    Preview GetGamePreviewByDescriptionData(const qel3::GameDescriptionData& game) const;
    /// The filter of the last fill, or null before the first.
    const qel3::DefaultFilter<TemplateGamePreview>* GetGameFilter() const { return Listing().Filter(); }

    /// Lays the cells out in `rowCount` columns, each cell scaled to its share of the view's width; the second also
    /// puts the list back at its start, and the third does that with the present columns.
    void RepositionAllCellsByRowFree(int rowCount);
    void RepositionAllCellsByRow(int rowCount);
    void RepositionCurrent();
    void FastReposition();

    using HUDAnimationPanel::Show;
    void Show(float time) override;
    void OpenFilterLine();
    void CloseFilterLine();
    void UpdateLabelForContentTypeOmniSelector();

    Q_INVOKABLE void DoContentTypeOmniSelectorShow();

    AUTHORED_REF(RecycledGrid, m_grid)
    AUTHORED_REF(ScrollView, m_scroll_view)
    AUTHORED_REF(SceneObject, empty_list_obj)
    AUTHORED_REF(SceneObject, loading_indicator_object)
    AUTHORED_REF(SceneObject, m_filter_line)
    AUTHORED_REF(QQuickItem, content_type_main_widget)
    AUTHORED_REF(Label, content_type_main_label)

protected:
    void OnCreate() override;

private:
    void Start() override;
    void StartRepositionRoutine();
    /// The running hub's, or one of the page's own while there is none.
    CatalogueListing& Listing() const;
    /// The grid follows what is listed.
    void OnListed();
    /// The empty look or the cells, at the top of the list.
    void ShowListed();
    void FillCell(SceneObject& cell, int index);
    void DoGameClickPressed(GameItemBase& cell) { OnGameClickPressed.Raise(cell); }
    void OnContentTypeItemSelected(SelectorItem& item);

    mutable std::unique_ptr<CatalogueListing> m_ownListing;
};

} // namespace orbisk
