#pragma once

#include "scene/objects/component.h"

#include <string>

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

    /// What the label was given when the component started; empty before.
    const std::string& FinalString() const { return m_finalString; }

protected:
    void Start() override;

private:
    std::string m_finalString;
};

} // namespace orbisk
