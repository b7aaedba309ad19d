#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// Sets the language of the interface and of conversations: `onClicked: switcher.SetLanguage("en")`.
class LanguageSwitcher : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, Disabled)

    /// Throws `ArgumentError` for a code that is not supported.
    Q_INVOKABLE void SetLanguage(const QString& lang);
};

} // namespace orbisk
