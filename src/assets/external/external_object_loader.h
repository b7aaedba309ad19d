#pragma once

#include "scene/objects/component.h"

#include <QPointer>

namespace orbisk {

/// Stands in a scene where an object of external content is to appear: at start it asks the main content manager
/// for the template at `AssetPath`, makes it in its own place and removes its own object. When the template is not
/// there yet, it tries once more when the manager has loaded all bundles, and then gives up.
///
///     SceneObject { ExternalObjectLoader { m_assetPath: "forest/signs/welcome.template" } }
class ExternalObjectLoader : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The item whose place, rotation and scale the instance takes; the loader's own object when not set.
    AUTHORED_REF(QQuickItem, m_transform)
    AUTHORED_TEXT(m_assetPath)

    QQuickItem& SelfTransform() const { return m_transform ? *m_transform : Item(); }
    const std::string& AssetPath() const { return m_assetPath; }
    void SetAssetPath(std::string path) { m_assetPath = std::move(path); }
    SceneObject* AssociatedObject() const { return m_associatedObject.data(); }
    int LoadingsCount = 0;

    /// One attempt; also what runs when the main manager has loaded all its bundles.
    void LoadObject();

    /// A new object under `parent`, named after the path's file, with a loader for `asset` that starts with it.
    static ExternalObjectLoader& Create(const std::string& asset, QQuickItem& parent);

protected:
    void Start() override;

private:
    QPointer<SceneObject> m_associatedObject;
};

} // namespace orbisk
