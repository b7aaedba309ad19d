/*
 * Shows the catalogue listing as a scrolling grid of cards and keeps the cards' name, icon,
 * experience and money up to date. A call that shows entries makes the listing rebuild or filter
 * itself; its OnListed event resets the grid to the new count, and the grid has FillCell put a
 * preview into a cell by index. The card then counts itself as a view of that preview and waits
 * for the icon if it is not there yet. The page keeps no list of its own: Listing() is the one
 * source for what is shown, and positions in it are the grid's indexes.
 */
#include "hub/content/catalogue/games_view_panel_ui.h"

#include "core/filters/condition_item_info.h"
#include "core/service/auth.h"
#include "data/catalogue/games/games.h"
#include "data/economy/money/currency_info.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "hub/shell/routine_manager.h"
#include "hub/shop/lists/recycled_grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/text_source.h"
#include "scene/widgets/texture.h"

namespace orbisk {
namespace {

using qel3::PlayerProfile;

/// A grid's cell holds the card, which scales itself to the cell's width.
GameItemBase* ItemOf(const SceneObject& cell)
{
    SceneObject* card = cell.FindChild("Card");
    return card ? card->FindComponent<GameItemBase>() : nullptr;
}

// Experience earned in this entry, for one subject or, with a null subject, for the entry as a
// whole. Until the player's experience has loaded it counts as 0, so a card can be filled early
// and refreshed later.
int EarnedExperience(const qel3::GameDescriptionData& entry, const qel3::StudySubjectPayload* subject)
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto experience = publicData ? publicData->Experience() : nullptr;
    if (!experience || !experience->IsReady())
        return 0;
    return subject ? experience->Item(subject->Id(), entry.TechnicalName()) : experience->Item(entry.TechnicalName());
}

} // namespace

std::string GameItemBase::ExperienceText(int earned, int target, bool isInfinite)
{
    // Earned 30 of 100 gives "30/100"; for an entry without an upper limit the target is ignored
    // and the infinity text follows the 30.
    return std::to_string(earned) + (isInfinite ? INFINITY_EXP_COUNT : "/" + std::to_string(target));
}

void GameItemBase::OnCreate()
{
    // Entry names come with every language at once, so a change of language needs no new load.
    TextSource::Instance().OnLanguageChanged.Add(this, &GameItemBase::ShowName);
}

void GameItemBase::ShowName()
{
    // Also called on a change of language, which can come while the card has no preview.
    if (m_preview && m_gameNameLabel)
        m_gameNameLabel->SetText(m_preview->GameName()[CurrentHubLanguage()]);
}

GameItemBase::~GameItemBase()
{
    LeavePreview();
}

void GameItemBase::SetGamePreviewInfo(std::shared_ptr<TemplateGamePreview> preview)
{
    // When a card goes from preview A to B, B gains a view and A loses this card's handler and one
    // view. The same preview given again leaves the count alone, but the card is still updated,
    // which is how its figures are refreshed.
    if (preview != m_preview) {
        if (preview)
            preview->AddView();
        LeavePreview();
    }
    m_preview = std::move(preview);
    GamePreviewInfoUpdate();
}

// Gives back the view without clearing m_preview, so the caller must replace the pointer at once
// or be going away itself. A second call for the same preview would take off a view that belongs
// to another card.
void GameItemBase::LeavePreview()
{
    if (!m_preview)
        return;
    m_preview->OnIconLoadComplete.RemoveAll(this);
    m_preview->RemoveView();
}

void GameItemBase::GamePreviewInfoUpdate()
{
    if (!m_preview || !m_gameIconTexture)
        return;
    ShowName();
    UpdateExpData(*m_preview->GameInfo());
    UpdateMoneyData(*m_preview->GameInfo());
    const bool hasIcon = m_preview->IconSD().has_value();
    m_gameIconTexture->SetActive(hasIcon);
    m_gameIconDefaultSprite->SetActive(!hasIcon);
    if (hasIcon) {
        m_gameIconTexture->SetImage(*m_preview->IconSD());
        return;
    }
    // The cell may have shown another entry before, whose picture must not stay under the new
    // name.
    m_gameIconTexture->SetImage({});
    m_preview->OnIconLoadComplete.AddUnique(this, &GameItemBase::OnIconArrived);
    // Last: an icon already decoded for another entry comes at once, and shows itself through this again.
    m_preview->FetchIcon();
}

void GameItemBase::OnIconArrived(TemplateGamePreview& preview)
{
    preview.OnIconLoadComplete.RemoveAll(this);
    // The cell may show another entry by now.
    if (&preview == m_preview.get())
        GamePreviewInfoUpdate();
}

void GameItemBase::UpdateExpData(const qel3::GameDescriptionData& entry)
{
    m_exp_icon_sprite->SetActive(true);
    const IReportCardChoice* choice = IReportCardChoice::Current();
    // The chosen subject narrows both numbers, earned and target; with none chosen, both are for
    // the whole entry.
    const auto subject = choice ? choice->GetCurrentSubjectGameFilter() : nullptr;
    const int earned = EarnedExperience(entry, subject.get());
    const int target = subject ? entry.GetTargetExperienceRecursive(*subject) : entry.TotalExperience();
    m_game_exp_Label->SetText(ExperienceText(earned, target, entry.InfinityExperience()));
}

void GameItemBase::UpdateMoneyData(const qel3::GameDescriptionData& entry)
{
    const HubFacts* facts = HubFacts::Current();
    qel3::CurrencyInfo currency = qel3::CurrencyInfo::DMD();
    // SCH comes first when both currencies exist. With neither, or without facts, the target is
    // still read in DMD and the sprite stays as it was.
    if (facts && facts->IsSCHexist()) {
        currency = qel3::CurrencyInfo::SCH();
        m_money_icon_sprite->SetSpriteName(STONE_SPRITE_NAME);
    } else if (facts && facts->IsDMDexist()) {
        m_money_icon_sprite->SetSpriteName(DIAMANT_SPRITE_NAME);
    }
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    std::int64_t earned = 0;
    try {
        earned = pupil ? pupil->GetTotalGameMoney(entry) : 0;
    } catch (const std::exception&) {
        // A lookup that throws costs only this figure: it counts as 0, and the rest of the card is
        // still filled.
        earned = 0;
    }
    const int target = entry.GetTargetMoney(currency);
    // An entry that pays nothing hides the badge, and the label behind it keeps its old text. With
    // 5 earned of 20 the label reads "5/20".
    m_money_badge->SetActive(target > 0);
    if (target > 0)
        m_game_money_Label->SetText(std::to_string(earned) + "/" + std::to_string(target));
}

void GameItemBase::ClearTexture()
{
    // Only the picture goes. The card keeps its preview and its view, so filling it again brings
    // the icon back.
    if (m_gameIconTexture)
        m_gameIconTexture->SetImage({});
}

void GamesViewPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    // Set up before the page starts: it may be filled in the frame before.
    if (m_grid)
        m_grid->FillCell = [this](SceneObject& cell, int index) { FillCell(cell, index); };
    Listing().OnListed.Add(this, &GamesViewPanelUI::OnListed);
    // Built again after it was let go, the page shows what it showed.
    if (m_grid && !Listing().Listed().empty())
        m_grid->Reset(static_cast<int>(Listing().Listed().size()));
}

void GamesViewPanelUI::Start()
{
    HUDAnimationPanel::Start();
    qel3::IAuth& auth = qel3::Auth::Instance();
    auth.OnLogout.Add(this, &GamesViewPanelUI::ClearObjList);
    auth.OnSessionBroke.Add(this, &GamesViewPanelUI::ClearObjList);
    OnShowStart.Add(this, [this] {
        UpdateLabelForContentTypeOmniSelector();
        StartRepositionRoutine();
    });
}

// The hub's shared listing when there is one, otherwise a listing of the page's own, made on first
// use and kept so that later calls find the same entries.
CatalogueListing& GamesViewPanelUI::Listing() const
{
    if (CatalogueListing* shared = CatalogueListing::Current())
        return *shared;
    if (!m_ownListing)
        m_ownListing = std::make_unique<CatalogueListing>();
    return *m_ownListing;
}

void GamesViewPanelUI::OnListed()
{
    if (m_grid)
        m_grid->Reset(static_cast<int>(Listing().Listed().size()));
}

void GamesViewPanelUI::StartRepositionRoutine()
{
    // A frame later, once the page has its size.
    RoutineManager::Instance()->StartTask([](Ref<GamesViewPanelUI> page) -> Task {
        // The page comes in as a parameter because a coroutine copies its parameters into its own
        // frame; a capture would live in the lambda, a temporary that is gone by the time the wait
        // ends. The page itself may also go during the wait, hence the test that follows.
        co_await NextFrame();
        if (page)
            page->RepositionCurrent();
    }(this));
}

void GamesViewPanelUI::FillCell(SceneObject& cell, int index)
{
    GameItemBase* item = ItemOf(cell);
    const std::vector<Preview>& listed = Listing().Listed();
    if (!item || index < 0 || index >= std::ssize(listed))
        return;
    // Named by place in the list, from 1, as a pupil counts them.
    cell.SetName(fmt::format("{:04}", index + 1));
    // A cell is filled many times as the grid reuses it; added plainly, the handler would pile up
    // and one press would be reported several times.
    item->OnGameClickPressed.AddUnique(this, &GamesViewPanelUI::DoGameClickPressed);
    item->SetGamePreviewInfo(listed[index]);
}

// Only the cells that the grid has live now. Entries scrolled out of reach have none, so this is
// not the whole listing; use Listing().Listed() for that.
std::vector<Ref<GameItemBase>> GamesViewPanelUI::GetObjList() const
{
    std::vector<Ref<GameItemBase>> cells;
    if (!m_grid)
        return cells;
    for (SceneObject* cell : m_grid->LiveCells()) {
        if (GameItemBase* item = ItemOf(*cell))
            cells.emplace_back(item);
    }
    return cells;
}

void GamesViewPanelUI::ClearObjList()
{
    // The pictures go first, while the cells can still be reached: ClearListed raises OnListed,
    // which resets the grid to zero cells.
    for (const Ref<GameItemBase>& cell : GetObjList())
        cell->ClearTexture();
    Listing().ClearListed();
}

void GamesViewPanelUI::InitAllGames(GameTypes gameType)
{
    // The grid follows through OnListed, but the empty notice and the loading indicator stay as
    // they are; ShowListed is what settles those.
    Listing().Rebuild(gameType);
}

void GamesViewPanelUI::ShowFiltredGamePreview(const qel3::Indexator<Preview>& filtered)
{
    Listing().List(filtered);
    ShowListed();
}

// Ends a showing that has already changed the listing. It must come after that change, since it
// reads the listing to decide on the empty notice.
void GamesViewPanelUI::ShowListed()
{
    empty_list_obj->SetActive(Listing().Listed().empty());
    if (loading_indicator_object)
        loading_indicator_object->SetActive(false);
    // Another list: it starts at its top.
    FastReposition();
}

void GamesViewPanelUI::ShowLoading()
{
    // Cells already filled stay: a reload that fails leaves them as they were.
    if (!Listing().Listed().empty())
        return;
    // While entries are still loading, an empty list does not yet mean that there are none.
    empty_list_obj->SetActive(false);
    if (loading_indicator_object)
        loading_indicator_object->SetActive(true);
}

void GamesViewPanelUI::UpdateFigures()
{
    // The listing is untouched and the scroll position is not reset here; cards given the same
    // preview again just read their experience and money anew.
    if (m_grid)
        m_grid->Refill();
}

void GamesViewPanelUI::ShowAllGamePreview(GameTypes gameType)
{
    // The grid is laid out once, with what the filter lets through.
    Listing().ListAll(gameType);
    ShowListed();
    UpdateLabelForContentTypeOmniSelector();
}

void GamesViewPanelUI::ShowGamePreviewBySubject(GameTypes gameType)
{
    const IReportCardChoice* choice = IReportCardChoice::Current();
    // Without a choice, or with no subject selected, no condition is added and every entry of the
    // type is listed.
    Listing().ListBySubject(gameType, choice ? choice->SelectedSubject() : nullptr);
    ShowListed();
    UpdateLabelForContentTypeOmniSelector();
    // ShowListed has already gone to the top; this does so once more a frame later, when the new
    // cells have been laid out.
    StartRepositionRoutine();
}

void GamesViewPanelUI::ResetFilterForGamePreview()
{
    // Only the conditions go. The cells on screen stay until one of the listing calls runs again.
    Listing().ResetFilter();
}

std::shared_ptr<qel3::StudySubjectPayload> GamesViewPanelUI::GetCurrentSubjectGameFilter() const
{
    return Listing().CurrentSubject();
}

// Finding a card may move the page: an entry without a live cell is scrolled to first. Null if the
// entry is not listed, or if there is still no cell for it afterwards. Use the result at once, as
// the grid may give the cell to another entry.
GameItemBase* GamesViewPanelUI::GetGameItemBaseByTechName(const std::string& techName) const
{
    const int index = Listing().IndexOfListed(techName);
    if (index < 0 || !m_grid)
        return nullptr;
    if (!m_grid->CellOf(index))
        m_grid->ScrollTo(index);
    SceneObject* cell = m_grid->CellOf(index);
    return cell ? ItemOf(*cell) : nullptr;
}

GamesViewPanelUI::Preview GamesViewPanelUI::GetGamePreviewByDescriptionData(const qel3::GameDescriptionData& game) const
{
    Preview preview = Listing().PreviewOf(game.TechnicalName());
    // Shown on its own, maybe before any cell has shown it.
    if (preview)
        preview->TakeIconIfThere();
    return preview;
}

// Despite its name, rowCount is the number of cells in a row: 3 gives three columns. Zero and
// negative values are ignored.
void GamesViewPanelUI::RepositionAllCellsByRowFree(int rowCount)
{
    // The cells scale themselves to the width the grid gives them; the grid lays them out anew next frame.
    if (m_grid && rowCount > 0)
        m_grid->setProperty("columns", rowCount);
}

void GamesViewPanelUI::RepositionAllCellsByRow(int rowCount)
{
    RepositionAllCellsByRowFree(rowCount);
    FastReposition();
}

void GamesViewPanelUI::RepositionCurrent()
{
    FastReposition();
}

void GamesViewPanelUI::FastReposition()
{
    // Moves the scroll view only; no cell is laid out or filled here.
    m_scroll_view->ResetPosition();
}

void GamesViewPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    // The filter line follows the report card panel as it is at each showing; without a choice it
    // is closed.
    const IReportCardChoice* choice = IReportCardChoice::Current();
    if (choice && choice->IsReportCardPanelVisible())
        OpenFilterLine();
    else
        CloseFilterLine();
}

void GamesViewPanelUI::OpenFilterLine()
{
    m_filter_line->SetActive(true);
}

void GamesViewPanelUI::CloseFilterLine()
{
    m_filter_line->SetActive(false);
}

void GamesViewPanelUI::UpdateLabelForContentTypeOmniSelector()
{
    // Without the selector manager the label keeps its last text.
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        content_type_main_label->SetText(filters->content_type_filter.GetCurrentText());
}

void GamesViewPanelUI::DoContentTypeOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        filters->content_type_filter.CreateOmniSelector(*content_type_main_widget,
                                                        {this, &GamesViewPanelUI::OnContentTypeItemSelected});
    // Raised even when there was no manager to open a selector.
    OnFilterContentTypePressed.Raise();
}

void GamesViewPanelUI::OnContentTypeItemSelected(SelectorItem&)
{
    // The item passed in is not used: the text comes from the filter, which must therefore have
    // taken over the selection before it calls this.
    UpdateLabelForContentTypeOmniSelector();
}

} // namespace orbisk
