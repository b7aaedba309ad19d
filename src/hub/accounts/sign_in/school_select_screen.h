#pragma once

#include "hub/accounts/sign_in/cell_scroller.h"
#include "hub/accounts/sign_in/screen_controller.h"
#include "platform/http/http_fwd.h"

#include <vector>

namespace orbisk {

class Label;
class ScrollView;

namespace qel3 {
class SchoolDataPayload;
}

struct SchoolRecord {
    bool IsLoaded = false;
    bool IsActive = false;
    bool IsAutoApproval = false;
    std::string OwnerLogin;
    std::string SchoolUUID;
    std::string Name, Description, Address, ContactInfo, Website, Email, PhoneNumber, Country, Region, City, Language;

    void SetByPayload(const qel3::SchoolDataPayload& payload);
};

/// The schools that a new pupil may ask to join: the owners named by one container, and the school records of those
/// owners, a page of 1000 at a time. The first page's records come ordered by owner, followed by empty records for
/// the matches not yet fetched; each later page fills the empty records in turn. Model and view share the records.
/// Requests go out unauthorised; only a later page waits for the maintenance gate.
class SchoolSelectModel : public Owner {
public:
    static constexpr char VellacadListUUID[] = "f6f2cbd1944445b1be065a16315a715c";
    static constexpr int PAGE_SIZE = 1000;

    using SchoolData = SchoolRecord;
    using SchoolDataPtr = std::shared_ptr<SchoolData>;

    Event<> OnSchoolsLoadingError;
    Event<const std::vector<SchoolDataPtr>&> SchoolDataAdded;
    Event<> SchoolDataChanged;

    void GetSchoolUsernames();
    /// Asks for the page after the last one received, once; does nothing when there is none.
    void SendNextPageRequest();
    const std::vector<SchoolDataPtr>& AvailableSchoolDatas() const { return m_available; }

    /// The records of the search answer, ordered by the owners' order; those of unlisted owners are dropped.
    static std::vector<SchoolDataPtr> OrderByOwners(std::vector<SchoolDataPtr> records,
                                                    const std::vector<std::string>& owners);

private:
    void OnOwnersAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void SendSearch(const std::vector<std::string>& owners);
    void OnSearchAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void OnNextPageAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void AddSchoolPageAndInform(const std::vector<SchoolDataPtr>& page);

    std::vector<std::string> m_owners;
    std::vector<SchoolDataPtr> m_available;
    std::string m_nextPageLink;
    /// The index of the last record filled from an answer.
    int m_totalLoaded = -1;
};

/// One recycled school cell of the list. While active it reports presses of its button.
class SchoolSelectCellView : public ScrollerCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    Event<SchoolSelectCellView&> CellViewPressed;
    Event<SchoolSelectCellView&> CellViewRefreshRequested;

    void SetData(const std::string& schoolName, bool isLocked);
    void SelectCell() { SetSelected(true); }
    void DeselectCell() { SetSelected(false); }
    bool IsSelected() const { return m_selected; }
    void RefreshCellView() override { CellViewRefreshRequested.Raise(*this); }

Q_SIGNALS:
    void selectedChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetSelected(bool selected);
    void OnPressed() { CellViewPressed.Raise(*this); }

    AUTHORED_REF_AS(nameText, Label, m_nameText)
    AUTHORED_REF_AS(lockImage, SceneObject, m_lockImage)
    AUTHORED_REF_AS(button, ButtonViewElement, m_button)
    bool m_selected = false;
};

/// The list of schools, which is also the list's source, and the info text of the school tapped. Cells whose record
/// is not fetched yet show a placeholder and cannot be chosen; coming near one asks for the next page.
class SchoolSelectView : public ModuleView, public CellScrollerSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cellCount READ GetNumberOfCells NOTIFY cellCountChanged)

public:
    /// How many records past the last one in sight are looked at for one not yet fetched.
    static constexpr int LOOK_AHEAD = 5;

    Event<const SchoolSelectModel::SchoolData&> SchoolSelected;
    Event<> NextPageRequested;

    ButtonViewElement& ConfirmButton() const { return *m_confirmButton; }
    ButtonViewElement& SkipButton() const { return *m_skipButton; }
    void SetLocaleProvider(LocaleProvider& provider) { m_localeProvider = &provider; }
    void SetDescriptionText();
    void AddSchoolsToView(const std::vector<SchoolSelectModel::SchoolDataPtr>& schools);
    /// Lets the cells in sight show their records again.
    void ReloadData();
    void ResetView() override;
    const std::vector<SchoolSelectModel::SchoolDataPtr>& SchoolDatas() const { return m_schools; }
    /// The cells in sight, in list order.
    std::vector<SchoolSelectCellView*> Cells() const;
    std::string DescriptionText() const;
    CellScroller& Scroller() const { return *m_scroller; }

    int GetNumberOfCells() const override { return static_cast<int>(m_schools.size()); }
    qreal GetCellViewSize(int) const override { return m_cellSize; }
    ScrollerCell& GetCellView(CellScroller& scroller, int dataIndex) override;

    /// The info text of one school: each field that has a value, under its bold label. School texts are escaped.
    static std::string SchoolInfo(const SchoolSelectModel::SchoolData& school, LocaleProvider& provider);

Q_SIGNALS:
    void cellCountChanged();

private:
    void OnCreate() override;
    void OnCellVisibilityChanged(ScrollerCell& cell, bool visible);
    void LookAhead();
    void OnCellPressed(SchoolSelectCellView& cell);
    void OnCellRefreshRequested(SchoolSelectCellView& cell);
    void OnConfirm();
    const SchoolSelectModel::SchoolData* Record(int dataIndex) const;
    static bool IsLocked(const SchoolSelectModel::SchoolData& school);

    AUTHORED_REF_AS(descriptionText, Label, m_descriptionText)
    AUTHORED_REF_AS(descriptionScrollRect, ScrollView, m_descriptionScrollRect)
    AUTHORED_REF_AS(confirmButton, ButtonViewElement, m_confirmButton)
    AUTHORED_REF_AS(skipButton, ButtonViewElement, m_skipButton)
    AUTHORED_REF_AS(scroller, CellScroller, m_scroller)
    AUTHORED_TEMPLATE_AS(cell, m_cellTemplate)
    AUTHORED_AS(cellSize, qreal, m_cellSize, 150)

    Ref<LocaleProvider> m_localeProvider;
    std::vector<SchoolSelectModel::SchoolDataPtr> m_schools;
    Ref<SchoolSelectCellView> m_previouslySelectedCell;
    int m_currentlySelectedDataIndex = -1;
};

class SchoolSelectController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char JOIN_MESSAGE[] = "I want to joing this school! <Sent using AuthUI>";

    Event<const SchoolSelectModel::SchoolData&> SchoolSelected;

    void Initialize();
    void DisableModule();
    SchoolSelectView& View() const { return *m_schoolSelectView; }

private:
    void Unsubscribe();
    void OnSchoolsAdded(const std::vector<SchoolSelectModel::SchoolDataPtr>& schools);
    void OnSchoolsChanged();
    void OnNextPageRequested();
    void OnSkip() { DisableModule(); }
    void OnConfirmPressed() {}
    void OnSchoolSelected(const SchoolSelectModel::SchoolData& school);

    AUTHORED_REF_AS(schoolSelectView, SchoolSelectView, m_schoolSelectView)
    std::shared_ptr<SchoolSelectModel> m_model;
};

} // namespace orbisk
