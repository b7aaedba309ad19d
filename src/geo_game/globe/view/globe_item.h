#pragma once

#include "geo_game/globe/view/globe_picture.h"
#include "scene/objects/scene_object.h"

#include <QColor>

namespace orbisk {

glm::vec4 ToMapColor(const QColor& color);

/// The sky and the globe on the screen. It owns the `GlobeModel` from its construction on, so every other component
/// finds the database, the colour scheme and the controller in its `OnCreate`. Use it through Globe.qml.
///
/// It takes the pointer wherever no widget does. Without OpenGL it works the same, but draws nothing.
class GlobeItem : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GlobeItem(QQuickItem* parent = nullptr);
    ~GlobeItem() override;

    GlobeModel& Model() const { return *m_model; }

    /// Where to click a country, in the scene's world coordinates; nothing while it is out of view.
    std::optional<QPointF> WorldPointOf(std::string_view twoSymbolCode) const;

private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    /// While hidden, as under the hub, it draws nothing and holds no vertices.
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void LetGoOfDrawing();

    void ApplyColors();
    glm::vec2 ToScreenPoint(QPointF worldPoint) const;

    /// An object with the colour properties of `Theme.globe`.
    AUTHORED_REF(QObject, colors)

    std::unique_ptr<GlobeModel> m_model;
    GlobeBackdrop m_backdrop;
    std::optional<GlobePicture> m_picture;
};

} // namespace orbisk
