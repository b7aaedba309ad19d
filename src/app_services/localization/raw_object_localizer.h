#pragma once

#include "app_services/localization/permitted_languages.h"
#include "scene/objects/component.h"

namespace orbisk {

/// An object that was made for one language.
class LocalizedObject : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A language code.
    AUTHORED_TEXT(Language)
    AUTHORED_REF(SceneObject, Target)
};

/// Of several objects, activates the one for the current language, for as long as it is enabled:
///
///     RawObjectLocalizer { localizedObjects: [LocalizedObject { language: "uk"; target: ukrainianLogo }, ...] }
class RawObjectLocalizer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REFS(LocalizedObject, LocalizedObjects)
    std::shared_ptr<const PermittedLanguages> PermittedLanguagesObject = PermittedLanguages::Shipped();

    /// A language that is not permitted gets the default language's object.
    virtual void LocalizeObject(SupportedLanguages language);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGameOptionsChanged();

private:
    void StandInFor(const LocalizedObject& targetless);
};

} // namespace orbisk
