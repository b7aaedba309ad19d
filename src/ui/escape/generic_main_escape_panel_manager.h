#pragma once

#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class GenericOptionsEscapePanelManager;
class GenericQueryEscapePanelManager;

/// A menu whose buttons ask before they restart, leave or quit. Any click hides it, and it comes back when the query
/// or the options that the click opened have closed. Every reference is optional.
class GenericMainEscapePanelManager : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(GenericClickable, RestartButton)
    AUTHORED_REF(GenericClickable, OptionsButton)
    AUTHORED_REF(GenericClickable, MainMenuButton)
    AUTHORED_REF(GenericClickable, BookButton)
    AUTHORED_REF(GenericClickable, QuitButton)
    AUTHORED_REF(GenericQueryEscapePanelManager, QueryPanelManager)
    AUTHORED_REF(GenericOptionsEscapePanelManager, OptionsPanelManager)
    AUTHORED_REF(GenericOptionsEscapePanelManager, OptionsPanelManagerMobile)
    /// Of the `Deferred` that holds the options, when they are built only as they first open; `OptionsPanelManager`
    /// is then the one found in it.
    AUTHORED_TEXT(OptionsScreenName)
    /// Of the `Deferred` that holds the query, when it is built only as it is first asked; `QueryPanelManager` is then
    /// the one found in it.
    AUTHORED_TEXT(QueryScreenName)
    AUTHORED_TEXT(MainMenuSceneName)

    void OnClickableWasClicked(GenericClickable& clickable) override;
    virtual GenericOptionsEscapePanelManager* GetOptionsPanelManagerForCurrentPlatform() const;
    /// The query, which is built first if `build`; null while it is not built otherwise.
    GenericQueryEscapePanelManager* Query(bool build);

protected:
    /// Opens the query that belongs to `clickable`, if there is one, and says whether it did.
    bool OpenQueryFor(const GenericClickable& clickable);
    /// Opens the options if `clickable` is their button; this panel shows when they have closed.
    void OpenOptionsFor(const GenericClickable& clickable);

    virtual void OnRestartQueryOkPressed();
    virtual void OnMainMenuQueryOkPressed();
    virtual void OnQuitQueryOkPressed();
    virtual void OnBookQueryOkPressed();
    /// Each is called once, for the query or the options that this panel opened.
    virtual void OnQueryPanelHidePanel() { ShowPanel(); }
    virtual void OptionsPanelOnHidePanel() { ShowPanel(); }

private:
    void HandleQueryClosed();
    void HandleOptionsClosed();
};

} // namespace orbisk
