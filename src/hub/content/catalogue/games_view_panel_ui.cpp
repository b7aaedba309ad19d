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
#include "hub/shell/banner_manager.h"
#include "hub/shell/routine_manager.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/text_source.h"
#include "scene/widgets/texture.h"

namespace orbisk {
namespace {

using qel3::ComparisonType;
using qel3::FilterFlagType;
using qel3::PlayerProfile;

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
    return std::to_string(earned) + (isInfinite ? INFINITY_EXP_COUNT : "/" + std::to_string(target));
}

void GameItemBase::OnCreate()
{
    // Entry names come with every language at once, so a change of language needs no new load.
    TextSource::Instance().OnLanguageChanged.Add(this, &GameItemBase::ShowName);
}

void GameItemBase::ShowName()
{
    if (m_preview && m_gameNameLabel)
        m_gameNameLabel->SetText(m_preview->GameName()[BannerManager::CurrentLanguage()]);
}

void GameItemBase::SetGamePreviewInfo(std::shared_ptr<TemplateGamePreview> preview)
{
    if (m_preview)
        m_preview->OnIconLoadComplete.RemoveAll(this);
    m_preview = std::move(preview);
    GamePreviewInfoUpdate();
}

void GameItemBase::GamePreviewInfoUpdate()
{
    if (!m_preview || !m_gameIconTexture)
        return;
    ShowName();
    const bool hasIcon = m_preview->IconSD().has_value();
    if (hasIcon)
        m_gameIconTexture->SetImage(*m_preview->IconSD());
    else
        m_preview->OnIconLoadComplete.AddUnique(this, &GameItemBase::OnIconArrived);
    m_gameIconTexture->SetActive(hasIcon);
    m_gameIconDefaultSprite->SetActive(!hasIcon);
    UpdateExpData(*m_preview->GameInfo());
    UpdateMoneyData(*m_preview->GameInfo());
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
    const BannerManager* hub = BannerManager::Instance();
    const auto subject = hub ? hub->GetCurrentSubjectGameFilter() : nullptr;
    const int earned = EarnedExperience(entry, subject.get());
    const int target = subject ? entry.GetTargetExperienceRecursive(*subject) : entry.TotalExperience();
    m_game_exp_Label->SetText(ExperienceText(earned, target, entry.InfinityExperience()));
}

void GameItemBase::UpdateMoneyData(const qel3::GameDescriptionData& entry)
{
    const BannerManager* hub = BannerManager::Instance();
    qel3::CurrencyInfo currency = qel3::CurrencyInfo::DMD();
    if (hub && hub->IsSCHexist()) {
        currency = qel3::CurrencyInfo::SCH();
        m_money_icon_sprite->SetSpriteName(STONE_SPRITE_NAME);
    } else if (hub && hub->IsDMDexist()) {
        m_money_icon_sprite->SetSpriteName(DIAMANT_SPRITE_NAME);
    }
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    std::int64_t earned = 0;
    try {
        earned = pupil ? pupil->GetTotalGameMoney(entry) : 0;
    } catch (const std::exception&) {
        earned = 0;
    }
    const int target = entry.GetTargetMoney(currency);
    m_money_badge->SetActive(target > 0);
    if (target > 0)
        m_game_money_Label->SetText(std::to_string(earned) + "/" + std::to_string(target));
}

void GameItemBase::ChangeScaleByWidthAndRowCount(float viewWidth, int rowCount, float paddingX)
{
    if (!obj_sprite || obj_sprite->width() <= 0 || rowCount <= 0)
        return;
    m_localScale = static_cast<float>((viewWidth / static_cast<float>(rowCount) - 2 * paddingX) / obj_sprite->width());
    Object().setScale(m_localScale);
}

void GameItemBase::ClearTexture()
{
    if (m_gameIconTexture)
        m_gameIconTexture->SetImage({});
}

void GamesViewPanelUI::Start()
{
    HUDAnimationPanel::Start();
    qel3::IAuth& auth = qel3::Auth::Instance();
    auth.OnLogout.Add(this, &GamesViewPanelUI::ClearObjList);
    auth.OnSessionBroke.Add(this, &GamesViewPanelUI::ClearObjList);
    // A wider or narrower view, or a turn of the screen, scales the cells to their new share of the width.
    const auto rescale = [this] { RepositionAllCellsByRowFree(base_table->Columns()); };
    connect(base_table.get(), &QQuickItem::widthChanged, this, rescale);
    connect(base_table.get(), &Grid::columnsChanged, this, rescale);
    OnShowStart.Add(this, [this] {
        UpdateLabelForContentTypeOmniSelector();
        StartRepositionRoutine();
    });
}

void GamesViewPanelUI::StartRepositionRoutine()
{
    // A frame later, once the cells have their sizes.
    RoutineManager::Instance()->StartTask([](Ref<GamesViewPanelUI> page) -> Task {
        co_await NextFrame();
        if (page)
            page->RepositionCurrent();
    }(this));
}

void GamesViewPanelUI::CreatePull(int count)
{
    for (int i = 0; i < count; ++i) {
        auto& cell = Instantiate<GameItemBase>(template_cell_obj, *pull_parent_obj);
        cell.OnGameClickPressed.Add(this, &GamesViewPanelUI::DoGameClickPressed);
        AddToPull(cell);
    }
}

void GamesViewPanelUI::AddToPull(GameItemBase& cell)
{
    if (std::ranges::find(m_pullList, &cell, &Ref<GameItemBase>::get) != m_pullList.end())
        return;
    m_pullList.emplace_back(&cell);
    cell.Object().SetParent(*pull_parent_obj);
    cell.Object().SetActive(false);
}

void GamesViewPanelUI::AddToViewByCount(int count)
{
    // The pool grows with the catalogue, so that no entry goes without a cell.
    if (static_cast<int>(m_objList.size() + m_pullList.size()) < count)
        CreatePull(count - static_cast<int>(m_objList.size() + m_pullList.size()));
    while (static_cast<int>(m_objList.size()) < count && !m_pullList.empty()) {
        const Ref<GameItemBase> cell = m_pullList.front();
        m_pullList.erase(m_pullList.begin());
        if (!cell)
            continue;
        m_objList.push_back(cell);
        cell->Object().SetParent(*base_table);
        cell->Object().SetName(fmt::format("{:04}", m_objList.size()));
        cell->Object().SetActive(true);
    }
    RepositionCurrent();
}

void GamesViewPanelUI::ClearObjList()
{
    for (const Ref<GameItemBase>& cell : std::exchange(m_objList, {})) {
        if (!cell)
            continue;
        cell->ClearTexture();
        AddToPull(*cell);
    }
}

void GamesViewPanelUI::InitAllGames(GameTypes gameType)
{
    m_filter = std::make_unique<qel3::DefaultFilter<TemplateGamePreview>>();
    m_previews.clear();
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto games = general ? general->GamesData() : nullptr;
    if (games) {
        for (const auto& container : games->Containers()) {
            const auto& entry = container->Payload();
            if (!entry || entry->GameType != gameType)
                continue;
            const bool known = std::ranges::any_of(
                m_previews, [&](const Preview& p) { return p->GameInfo()->TechnicalName() == entry->TechnicalName(); });
            if (!known)
                m_previews.push_back(TemplateGamePreview::Make(entry));
        }
    }
    m_filter->Init(m_previews);

    m_allGames.clear();
    AddToViewByCount(static_cast<int>(m_previews.size()));
    for (std::size_t i = 0; i < m_previews.size() && i < m_objList.size(); ++i) {
        const std::string& techName = m_previews[i]->GameInfo()->TechnicalName();
        if (m_allGames.contains(techName))
            continue;
        m_objList[i]->SetGamePreviewInfo(m_previews[i]);
        m_allGames.emplace(techName, m_objList[i]);
    }
}

void GamesViewPanelUI::ShowFiltredGamePreview(const qel3::Indexator<Preview>& filtered)
{
    for (const Ref<GameItemBase>& cell : m_objList) {
        if (cell)
            cell->Object().SetActive(false);
    }
    bool shown = false;
    for (const Preview& preview : filtered) {
        const auto found = m_allGames.find(preview->GameInfo()->TechnicalName());
        if (found == m_allGames.end() || !found->second)
            continue;
        found->second->Object().SetActive(true);
        found->second->GamePreviewInfoUpdate();
        shown = true;
    }
    empty_list_obj->SetActive(!shown);
    if (loading_indicator_object)
        loading_indicator_object->SetActive(false);
    // Another list: it starts at its top.
    RepositionAllCellsByRow(base_table->Columns());
}

void GamesViewPanelUI::ShowLoading()
{
    // Cells already filled stay: a reload that fails leaves them as they were.
    const bool anyShown =
        std::ranges::any_of(m_objList, [](const Ref<GameItemBase>& cell) { return cell && cell->Object().IsActive(); });
    if (anyShown)
        return;
    empty_list_obj->SetActive(false);
    if (loading_indicator_object)
        loading_indicator_object->SetActive(true);
}

void GamesViewPanelUI::UpdateFigures()
{
    for (const Ref<GameItemBase>& cell : m_objList)
        if (cell && cell->Object().IsActive())
            cell->GamePreviewInfoUpdate();
}

void GamesViewPanelUI::ShowAllGamePreview(GameTypes gameType)
{
    InitAllGames(gameType);
    m_filter->Filter();
    ShowFiltredGamePreview(m_filter->FilteredItems());
    UpdateLabelForContentTypeOmniSelector();
}

void GamesViewPanelUI::ShowGamePreviewBySubject(GameTypes gameType)
{
    InitAllGames(gameType);
    m_filter->Condition().Clear();
    const BannerManager* hub = BannerManager::Instance();
    if (const auto subject = hub ? hub->GetCurrentSelectedSubject() : nullptr)
        m_filter->Condition().Add({FilterFlagType::Custom1, ComparisonType::Contains, subject});
    m_filter->Filter();
    ShowFiltredGamePreview(m_filter->FilteredItems());
    UpdateLabelForContentTypeOmniSelector();
    StartRepositionRoutine();
}

void GamesViewPanelUI::ResetFilterForGamePreview()
{
    if (m_filter)
        m_filter->Condition().Clear();
}

std::shared_ptr<qel3::StudySubjectPayload> GamesViewPanelUI::GetCurrentSubjectGameFilter() const
{
    if (!m_filter)
        return nullptr;
    for (const qel3::ConditionItemInfo& item : m_filter->Condition()) {
        if (item.m_flag == FilterFlagType::Custom1 && item.m_comparison == ComparisonType::Contains) {
            if (const auto* subject = item.m_data.GetIf<qel3::StudySubjectPayload>())
                return qel3::StudySubjectPayload::GetInstance(subject->Id());
        }
    }
    return nullptr;
}

GameItemBase* GamesViewPanelUI::GetGameItemBaseByTechName(const std::string& techName) const
{
    const auto found = m_allGames.find(techName);
    return found == m_allGames.end() ? nullptr : found->second.get();
}

GamesViewPanelUI::Preview GamesViewPanelUI::GetGamePreviewByDescriptionData(const qel3::GameDescriptionData& game) const
{
    const auto found = std::ranges::find_if(
        m_previews, [&](const Preview& p) { return p->GameInfo()->TechnicalName() == game.TechnicalName(); });
    return found == m_previews.end() ? nullptr : *found;
}

void GamesViewPanelUI::RepositionAllCellsByRowFree(int rowCount)
{
    if (m_objList.empty())
        return;
    base_table->SetColumns(rowCount);
    // The grid keeps a cell's spacing between neighbours, so half of it lies on each side of a cell.
    const auto width = static_cast<float>(base_table->width());
    const auto padding = static_cast<float>(base_table->property("spacing").toReal() / 2);
    for (GameItemBase* cell : m_objList)
        cell->ChangeScaleByWidthAndRowCount(width, rowCount, padding);
    base_table->Reposition();
}

void GamesViewPanelUI::RepositionAllCellsByRow(int rowCount)
{
    RepositionAllCellsByRowFree(rowCount);
    FastReposition();
}

void GamesViewPanelUI::RepositionCurrent()
{
    RepositionAllCellsByRow(base_table->Columns());
}

void GamesViewPanelUI::FastReposition()
{
    m_scroll_view->ResetPosition();
}

void GamesViewPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    const BannerManager* hub = BannerManager::Instance();
    if (hub && hub->IsReportCardPanelVisible())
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
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        content_type_main_label->SetText(filters->content_type_filter.GetCurrentText());
}

void GamesViewPanelUI::DoContentTypeOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        filters->content_type_filter.CreateOmniSelector(*content_type_main_widget,
                                                        {this, &GamesViewPanelUI::OnContentTypeItemSelected});
    OnFilterContentTypePressed.Raise();
}

void GamesViewPanelUI::OnContentTypeItemSelected(SelectorItem&)
{
    UpdateLabelForContentTypeOmniSelector();
}

} // namespace orbisk
