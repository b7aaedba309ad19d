#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class Label;

/// Shows the versions of the framework, the bundles and the application.
class VersionUILabel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, m_label)
    AUTHORED_TEXT(Prefix)
    AUTHORED_TEXT(BundlesVersion)
    AUTHORED_TEXT(Suffix)

protected:
    void Start() override;
};

} // namespace orbisk
