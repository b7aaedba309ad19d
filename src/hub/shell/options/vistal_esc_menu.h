#pragma once

#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk {

/// Opens and closes the hub's options page, each only once in a row.
class VistalEscMenu : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsVisible() const { return m_isVisibleOptions; }

    void ShowEsc()
    {
        if (!std::exchange(m_isVisibleOptions, true))
            optionsPanel->ShowPanel();
    }

    void HideEsc()
    {
        if (std::exchange(m_isVisibleOptions, false))
            optionsPanel->HidePanel();
    }

private:
    AUTHORED_REF(AbstractGenericPanelManager, optionsPanel)
    bool m_isVisibleOptions = false;
};

} // namespace orbisk
