#pragma once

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

/// The schools that a new pupil may ask to join: the owners named by one container, and the first 1000 school
/// records of those owners. Requests go out unauthorised and past the maintenance gate.
class SchoolSelectModel : public Owner {
public:
    static constexpr char VellacadListUUID[] = "f6f2cbd1944445b1be065a16315a715c";

    using SchoolData = SchoolRecord;

    Event<> OnSchoolsLoadingError;
    Event<const std::vector<SchoolData>&> SchoolDataAdded;
    Event<> SchoolDataChanged;

    void GetSchoolUsernames();
    const std::vector<SchoolData>& AvailableSchoolDatas() const { return m_available; }

    /// The records of the search answer, ordered by the owners' order; those of unlisted owners are dropped.
    static std::vector<SchoolData> OrderByOwners(std::vector<SchoolData> records,
                                                 const std::vector<std::string>& owners);

private:
    void OnOwnersAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void SendSearch(const std::vector<std::string>& owners);
    void OnSearchAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::vector<std::string> m_owners;
    std::vector<SchoolData> m_available;
    std::string m_nextPageLink;
};

/// One school of the list.
class SchoolSelectCellView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    Event<SchoolSelectCellView&> CellViewPressed;

    void SetData(const std::string& schoolName, bool isLocked);
    void SelectCell() { SetSelected(true); }
    void DeselectCell() { SetSelected(false); }
    bool IsSelected() const { return m_selected; }
    int DataIndex = -1;

Q_SIGNALS:
    void selectedChanged();

private:
    void OnCreate() override;
    void SetSelected(bool selected);
    void OnPressed() { CellViewPressed.Raise(*this); }

    AUTHORED_REF_AS(nameText, Label, m_nameText)
    AUTHORED_REF_AS(lockImage, SceneObject, m_lockImage)
    AUTHORED_REF_AS(button, ButtonViewElement, m_button)
    bool m_selected = false;
};

class SchoolSelectView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<const SchoolSelectModel::SchoolData&> SchoolSelected;

    ButtonViewElement& ConfirmButton() const { return *m_confirmButton; }
    ButtonViewElement& SkipButton() const { return *m_skipButton; }
    void SetLocaleProvider(LocaleProvider& provider) { m_localeProvider = &provider; }
    void SetDescriptionText();
    void AddSchoolsToView(const std::vector<SchoolSelectModel::SchoolData>& schools);
    void ResetView() override;
    const std::vector<SchoolSelectModel::SchoolData>& SchoolDatas() const { return m_schoolDatas; }
    std::vector<SchoolSelectCellView*> Cells() const;
    std::string DescriptionText() const;

    /// The info text of one school: each field that has a value, under its bold label. School texts are escaped.
    static std::string SchoolInfo(const SchoolSelectModel::SchoolData& school, LocaleProvider& provider);

private:
    void OnCreate() override;
    void Rebuild();
    void OnCellPressed(SchoolSelectCellView& cell);
    void OnConfirm();
    bool IsLocked(const SchoolSelectModel::SchoolData& school) const;

    AUTHORED_REF_AS(descriptionText, Label, m_descriptionText)
    AUTHORED_REF_AS(confirmButton, ButtonViewElement, m_confirmButton)
    AUTHORED_REF_AS(skipButton, ButtonViewElement, m_skipButton)
    AUTHORED_REF_AS(list, SceneObject, m_list)
    AUTHORED_TEMPLATE_AS(cell, m_cellTemplate)

    Ref<LocaleProvider> m_localeProvider;
    std::vector<SchoolSelectModel::SchoolData> m_schoolDatas;
    std::vector<Ref<SchoolSelectCellView>> m_cells;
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
    void OnSchoolsAdded(const std::vector<SchoolSelectModel::SchoolData>& schools);
    void OnSkip() { DisableModule(); }
    void OnConfirmPressed() {}
    void OnSchoolSelected(const SchoolSelectModel::SchoolData& school);

    AUTHORED_REF_AS(schoolSelectView, SchoolSelectView, m_schoolSelectView)
    std::shared_ptr<SchoolSelectModel> m_model;
};

} // namespace orbisk
