/*
 * Fills the country card, runs the country search and lists its results, with the running game's
 * selection as the state they share. A change in the search field leads to `OnSubmit`, which
 * searches the database once and gives the same results to the globe, where unmatched countries
 * are dimmed, and to the list, where buttons are filled. A click on a listed country flies the
 * globe there, reports the click to the game and hides the list. The card and the search bar take
 * turns: showing the card hides the bar, and hiding the card during exploration brings it back.
 */
#include "geo_game/panels/country_card_panels.h"

#include "app_services/localization/label_localizer.h"
#include "app_services/localization/label_localizer_boss.h"
#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/panels/country_facts_format.h"
#include "geo_game/panels/game_screens.h"
#include "geo_game/round/exploration_game_controller.h"
#include "geo_game/round/training_game_controller.h"
#include "scene/tweens/sequence.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "scene/widgets/texture.h"

#include <QImage>

namespace orbisk {
namespace {

constexpr float COUNTRY_SCREEN_SHARE = 0.1F;

std::string Language()
{
    return EnumName(GameOptions::CurrentOptionsData().Language());
}

// A key without a line gives a visible text, such as "NO KEY:xyz" for `xyz`, not an empty label.
std::string Line(const std::string& key)
{
    return LabelLocalizerBoss::GetLineByKeyFromGlobalBoss(key).value_or("NO KEY:" + key);
}

void SetKey(LabelLocalizer* label, const std::string& key)
{
    if (label)
        label->SetLocalizationKey(key);
}

bool IsExploring()
{
    ExplorationGameController* exploration = ExplorationGameController::Instance();
    // The null check comes first because a missing controller and a missing current game would
    // otherwise compare as equal.
    return exploration && GameController::CurrentGame() == exploration;
}

/// The country that the running exploration or training has selected.
CountryClickable* SelectedClickable()
{
    GameController* game = GameController::CurrentGame();
    // `game` is tested as well, so that two null pointers don't count as a match and lead to a
    // null controller being read.
    if (ExplorationGameController* exploration = ExplorationGameController::Instance(); game && game == exploration)
        return exploration->SelectedClickable;
    if (TrainingGameController* training = TrainingGameController::Instance(); game && game == training)
        return training->SelectedClickable;
    return nullptr;
}

} // namespace

void AdditionalInfoButtonClickable::ShowAdditionalInfo()
{
    if (ShownSprite)
        ShownSprite->SetActive(true);
    if (HiddenSprite)
        HiddenSprite->SetActive(false);
}

void AdditionalInfoButtonClickable::HideAdditionalInfo()
{
    if (ShownSprite)
        ShownSprite->SetActive(false);
    if (HiddenSprite)
        HiddenSprite->SetActive(true);
}

// Builds a composite key: brackets hold the numbers and punctuation, and the names between them
// are localization keys. A territory of 1234567 with rating 5 gives "[1 234 567 ]territory_suffix[
// (5 ]territory_rating_suffix[)]".
std::string CountryInfoPanel::TerritoryKey(const Country& country)
{
    return fmt::format("[{} ]territory_suffix[ ({} ]territory_rating_suffix[)]",
                       FormatGroupedNumber(country.Territory()), country.TerritoryRating);
}

// The density's decimal separator is fixed in the key for the language current at this call, so
// after a change of language the key has to be built again.
std::string CountryInfoPanel::PopulationKey(const Country& country)
{
    return fmt::format("[{} ]population_suffix[ ({} ]population_density_suffix[)]",
                       FormatGroupedNumber(country.Population()),
                       FormatDecimal(country.PopulationDensity(), Language()));
}

// Joins at most `LanguageLimit` keys and marks a cut with dots. With a limit of 3, the keys a, b,
// c, d give "a[, ]b[, ]c[...]", while a, b give "a[, ]b". No keys, or a limit of 0 or less, give
// the empty text without dots.
std::string CountryInfoPanel::LanguagesKey(const Country& country) const
{
    const std::vector<std::string> keys = country.LanguageKeys();
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number and show every language.
    const std::size_t shown = std::min(keys.size(), static_cast<std::size_t>(std::max(LanguageLimit, 0)));
    std::string formatted;
    for (std::size_t i = 0; i < shown; ++i) {
        formatted += keys[i];
        if (i + 1 < shown)
            formatted += "[, ]";
        else if (keys.size() > shown)
            formatted += "[...]";
    }
    return formatted;
}

void CountryInfoPanel::UpdateSelectedCountry()
{
    // Without a selection the card keeps the facts it last showed.
    if (const CountryClickable* selected = SelectedClickable(); selected && selected->Country)
        UpdateSelectedCountry(*selected->Country);
}

void CountryInfoPanel::UpdateSelectedCountry(const Country& country)
{
    SetKey(CountryLabel, country.TwoSymbolCode());
    SetKey(CapitalLabel, country.CapitalKey());
    SetKey(TerritoryLabel, TerritoryKey(country));
    SetKey(PopulationLabel, PopulationKey(country));

    // A country without a flag clears the image and hides both it and its background, so the
    // previous country's flag can't remain.
    const bool hasFlag = !country.Flag().empty();
    if (FlagSprite) {
        FlagSprite->SetImage(hasFlag ? QImage(QString::fromStdString(country.Flag())) : QImage());
        FlagSprite->SetActive(hasFlag);
    }
    if (FlackBackground)
        FlackBackground->SetActive(hasFlag);

    if (LanguageLabel) {
        const std::string languages = LanguagesKey(country);
        LanguageLabel->SetLocalizationKey(languages);
        // An empty key alone would leave the last country's languages standing.
        if (languages.empty())
            if (Label* label = LanguageLabel->TargetUiLabel ? LanguageLabel->TargetUiLabel.get()
                                                            : qobject_cast<Label*>(&LanguageLabel->Object()))
                label->SetText("");
    }
}

// The one place that changes the remembered state, the button's sprites and the block together;
// the other methods go through it so that the three agree.
void CountryInfoPanel::SetAdditionalInfoOpen(bool open)
{
    m_additionalInfoShown = open;
    if (AdditionalInfoButton)
        open ? AdditionalInfoButton->ShowAdditionalInfo() : AdditionalInfoButton->HideAdditionalInfo();
    if (!AdditionalInfo)
        return;
    SceneObject* block = AdditionalInfo;
    // The block is activated before it fades in, but deactivated only after it has faded out,
    // since an inactive block would cut the fade short.
    if (open) {
        block->SetActive(true);
        Sequence(this).Animate(*block, "opacity", 1, Seconds(0.2));
    } else {
        Sequence(this).Animate(*block, "opacity", 0, Seconds(0.15)).Call([block = AdditionalInfo] {
            if (block)
                block->SetActive(false);
        });
    }
}

void CountryInfoPanel::ShowAdditionalInfo()
{
    SetAdditionalInfoOpen(true);
}

void CountryInfoPanel::HideAdditionalInfo()
{
    SetAdditionalInfoOpen(false);
}

// Applies the remembered state again, so the card comes back with its further facts as they were
// last left; they start open.
void CountryInfoPanel::UpdateAdditionalInfoState()
{
    SetAdditionalInfoOpen(m_additionalInfoShown);
}

Task CountryInfoPanel::ShowPanelImplementation()
{
    if (SearchPanel* search = SearchPanel::Instance())
        search->HidePanel();
    // The block and the labels are set before `OnShow` is raised and the base class shows the
    // panel, so listeners find the current country's facts in place.
    UpdateAdditionalInfoState();
    UpdateSelectedCountry();
    OnShow.Raise();
    co_await ClickablesPanel::ShowPanelImplementation();
}

Task CountryInfoPanel::HidePanelImplementation()
{
    // Training has no search bar.
    if (IsExploring())
        if (auto* search = AskFor<SearchPanel>(GameScreen::Search))
            search->ShowPanel();
    OnHide.Raise();
    co_await ClickablesPanel::HidePanelImplementation();
}

void CountryInfoPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    // With nothing selected, every button of the card is ignored, the closing one included.
    if (!SelectedClickable())
        return;
    if (IsNotNullAndEqualsTo(CloseButton, clickable))
        HidePanel();
    else if (IsNotNullAndEqualsTo(AdditionalInfoButton, clickable))
        SetAdditionalInfoOpen(!m_additionalInfoShown);
}

void SearchResultClickable::SetResult(const CountrySearch::SearchResult& result)
{
    // Set before the early return, so that a button without a label still leads to the new country
    // and a null result clears the old one.
    ResultClickable = result.Clickable;
    if (!CountryName || !result.Clickable)
        return;
    const Country& country = *result.Clickable->Country;
    const std::string name = Line(country.TwoSymbolCode());
    // A match by country name reads "France"; a match by capital reads "Paris (France)", so the
    // player sees why it was listed.
    CountryName->SetText(result.FoundByCountryName ? name : Line(country.CapitalKey()) + " (" + name + ")");
}

void SearchListPanel::HideAllResults()
{
    if (NoMatch)
        NoMatch->SetActive(false);
    if (MoreResultsClickable)
        MoreResultsClickable->Object().SetActive(false);
    for (const Ref<SearchResultClickable>& button : SearchResultClickables)
        if (button)
            button->Object().SetActive(false);
}

// Results fill the buttons in order. With 8 results and 5 buttons, the first 5 are listed and the
// marker of further results appears; with none, only `NoMatch` does.
void SearchListPanel::SetSearchResults(const std::vector<CountrySearch::SearchResult>& results)
{
    HideAllResults();
    std::size_t shown = 0;
    for (const Ref<SearchResultClickable>& button : SearchResultClickables) {
        if (shown == results.size())
            break;
        // An unset button is skipped without advancing `shown`, so its result goes to the next
        // button and isn't lost.
        if (!button)
            continue;
        button->SetResult(results[shown++]);
        button->Object().SetActive(true);
    }
    if (results.size() > shown && MoreResultsClickable)
        MoreResultsClickable->Object().SetActive(true);
    if (NoMatch)
        NoMatch->SetActive(results.empty());
}

void SearchListPanel::FocusFirstResult()
{
    for (const Ref<SearchResultClickable>& button : SearchResultClickables) {
        // The activity check matters because hiding a button leaves its `ResultClickable` from an
        // earlier search in place.
        if (button && button->Object().IsActive() && button->ResultClickable) {
            button->Object().forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void SearchListPanel::FlyAndZoomToCountry(const CountryClickable& clickable)
{
    if (GlobeController* globe = GlobeController::Instance())
        globe->Animation.PlayChangeStateAnimation(clickable.ZoomedOnCountryState(COUNTRY_SCREEN_SHARE),
                                                  FlyToCountryAnimationDuration);
}

void SearchListPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    auto* result = qobject_cast<SearchResultClickable*>(&clickable);
    if (!result || result == MoreResultsClickable || !result->ResultClickable)
        return;
    // Taken from the button before the calls below, as a new search run would write another
    // country into `ResultClickable`.
    CountryClickable& country = *result->ResultClickable;
    FlyAndZoomToCountry(country);
    GameController::CountryClicked(country);
    HidePanel();
}

void CountryInfoPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().CountryInfoPanel = this;
}

void SearchPanel::OnCreate()
{
    SetInstance(this);
    GamePanels::Instance().SearchPanel = this;
    if (InputField) {
        // Typing and submitting both end in `OnSubmit`, so Return repeats the search for the same
        // text.
        InputField->OnChanged.Add(this, [this](const std::string&) { OnInputChanged(); });
        InputField->OnSubmitted.Add(this, &SearchPanel::OnSubmit);
    }
}

// An empty text closes the list and any other opens it, but the search runs in both cases, so that
// the globe and the list follow the emptied field too.
void SearchPanel::OnSubmit()
{
    if (!InputField)
        return;
    const std::string& text = InputField->Text();
    text.empty() ? HideFullSearch() : ShowFullSearch();
    const CountryDatabase* database = CountryDatabase::Instance();
    if (!database)
        return;
    const auto results = CountrySearch::SearchCountries(text, database->Countries, &Line, Language());
    UpdateFoundCountries(results);
    if (SearchListPanel* list = SearchListPanel::Instance())
        list->SetSearchResults(results);
}

void SearchPanel::ClearInputField()
{
    // The input reports the change, which runs the search with the empty text.
    if (InputField)
        InputField->SetText("");
}

// The explicit `HideFullSearch` also closes the list when the panel has no input field to report a
// change.
void SearchPanel::ClearSearch()
{
    ClearInputField();
    HideFullSearch();
}

void SearchPanel::ShowFullSearch()
{
    if (SearchListPanel* list = SearchListPanel::Instance())
        list->ShowPanel();
    if (CloseButton)
        CloseButton->Object().SetActive(true);
    if (SearchButton)
        SearchButton->Object().SetActive(false);
}

void SearchPanel::HideFullSearch()
{
    if (SearchListPanel* list = SearchListPanel::Instance())
        list->HidePanel();
    if (CloseButton)
        CloseButton->Object().SetActive(false);
    if (SearchButton)
        SearchButton->Object().SetActive(true);
}

// False outside exploration, even if training has a selection. `UpdateFoundCountries` relies on
// this when it uses the exploration controller without a null check.
bool SearchPanel::IsSelected(const CountryClickable& clickable)
{
    const CountryClickable* selected = IsExploring() ? SelectedClickable() : nullptr;
    return selected && selected->EqualsToCountryOrItsParent(clickable);
}

// Needs an existing `CountryDatabase`, which `OnSubmit` checks before calling.
void SearchPanel::UpdateFoundCountries(const std::vector<CountrySearch::SearchResult>& results)
{
    for (CountryClickable* clickable : CountryDatabase::Instance()->Countries) {
        const bool selected = IsSelected(*clickable);
        const Country* parent = clickable->Country ? clickable->Country->ParentCountry() : nullptr;
        const bool matched = std::ranges::any_of(results, [&](const CountrySearch::SearchResult& result) {
            // A country also counts as found when its parent country is among the results, so both
            // stay lit together.
            return result.Clickable == clickable || (parent && result.Clickable->Country == parent);
        });
        // Undoes the dimming of the previous search before the new one is applied. The selected
        // country is left out, because the reset would wipe its selected look.
        if (!selected) {
            clickable->Color.SetActiveMaterial();
            clickable->Outline.SetDefaultOutline();
            clickable->IsActive = true;
        }
        if (matched)
            continue;
        clickable->IsActive = false;
        // An unmatched selection is dropped before the dimming, so that the inactive material is
        // the last one set.
        if (selected)
            ExplorationGameController::Instance()->UnselectPreviousCountry();
        clickable->Color.SetInactiveMaterial();
    }
}

void SearchPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    if (IsNotNullAndEqualsTo(SearchButton, clickable)) {
        if (InputField)
            InputField->SetFocused(true);
    } else if (IsNotNullAndEqualsTo(CloseButton, clickable)) {
        ClearInputField();
        HideFullSearch();
    }
}

Task SearchPanel::HidePanelImplementation()
{
    // Clearing here, and not only on the close button, means that the bar comes back with an empty
    // field however it was hidden.
    ClearSearch();
    co_await ClickablesPanel::HidePanelImplementation();
}

} // namespace orbisk
