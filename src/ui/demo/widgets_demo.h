#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class InfiniteListPopulator;
class UIPopupListScrollable;

/// Fills the example screen of the larger UI pieces: a popup list of classes and a long list with sections.
class WidgetsDemo : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(UIPopupListScrollable, popupList)
    AUTHORED_REF(InfiniteListPopulator, longList)

private:
    void Start() override;
};

} // namespace orbisk
