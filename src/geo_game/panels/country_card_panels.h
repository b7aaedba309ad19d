#pragma once

#include "geo_game/globe/countries/country_search.h"
#include "geo_game/panels/flow_panel.h"
#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class Country;
class CountryClickable;
class Input;
class Label;
class LabelLocalizer;
class LabelLocalizerBoss;
class Texture;

/// The button that opens and closes the card's further facts.
class AdditionalInfoButtonClickable : public GenericClickable {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(SceneObject, ShownSprite)
    AUTHORED_REF(SceneObject, HiddenSprite)

    void ShowAdditionalInfo();
    void HideAdditionalInfo();
};

/// The facts of the selected country. Showing it hides the search bar, and hiding it shows the bar again in
/// exploration.
class CountryInfoPanel : public ClickablesPanel, public FlowPanel<CountryInfoPanel, ICountryInfoPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(CountryInfoPanel)

    AUTHORED_REF(GenericClickable, CloseButton)
    AUTHORED_REF(LabelLocalizer, CountryLabel)
    AUTHORED_REF(LabelLocalizer, CapitalLabel)
    AUTHORED_REF(LabelLocalizer, TerritoryLabel)
    AUTHORED_REF(LabelLocalizer, PopulationLabel)
    AUTHORED_REF(LabelLocalizer, LanguageLabel)
    AUTHORED_REF(Texture, FlagSprite)
    AUTHORED_REF(SceneObject, FlackBackground)
    AUTHORED_REF(AdditionalInfoButtonClickable, AdditionalInfoButton)
    /// The block of further facts, which opens and closes.
    AUTHORED_REF(SceneObject, AdditionalInfo)
    AUTHORED(int, LanguageLimit, 3)

    /// The running round's selection.
    void UpdateSelectedCountry() override;
    void UpdateSelectedCountry(const Country& country);

    static std::string TerritoryKey(const Country& country);
    static std::string PopulationKey(const Country& country);
    std::string LanguagesKey(const Country& country) const;

    void UpdateAdditionalInfoState();
    void ShowAdditionalInfo();
    void HideAdditionalInfo();

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;

private:
    void SetAdditionalInfoOpen(bool open);

    bool m_additionalInfoShown = true;
};

/// One button of the search's list.
class SearchResultClickable : public GenericClickable {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, CountryName)

    /// Null until a result is set; the marker of further results never has one.
    CountryClickable* ResultClickable = nullptr;

    void SetResult(const CountrySearch::SearchResult& result);
};

/// The list of found countries under the search bar. A button flies to its country and selects it.
class SearchListPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(SearchListPanel)

    AUTHORED_REFS(SearchResultClickable, SearchResultClickables)
    AUTHORED_REF(SearchResultClickable, MoreResultsClickable)
    /// Shown in place of the buttons while nothing matches.
    AUTHORED_REF(SceneObject, NoMatch)
    AUTHORED(float, FlyToCountryAnimationDuration, 1)

    void SetSearchResults(const std::vector<CountrySearch::SearchResult>& results);
    void HideAllResults();
    /// Gives the keyboard to the first listed country, from the search's field: Return then picks it, and the arrows
    /// go along the list.
    Q_INVOKABLE void FocusFirstResult();
    void FlyAndZoomToCountry(const CountryClickable& clickable);

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
};

/// The search bar of exploration: while the player types, the countries that don't match dim and stop reacting.
class SearchPanel : public ClickablesPanel, public FlowPanel<SearchPanel, ISearchPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(SearchPanel)

    AUTHORED_REF(Input, InputField)
    AUTHORED_REF(GenericClickable, SearchButton)
    AUTHORED_REF(GenericClickable, CloseButton)

    void OnInputChanged() { OnSubmit(); }
    void OnSubmit();
    void ClearSearch() override;
    void ClearInputField();
    void ShowFullSearch();
    void HideFullSearch();
    void UpdateFoundCountries(const std::vector<CountrySearch::SearchResult>& results);
    static bool IsSelected(const CountryClickable& clickable);

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
    Task HidePanelImplementation() override;
};

} // namespace orbisk
