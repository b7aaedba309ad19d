#pragma once

#include "hub/shell/themes/color_item.h"
#include "scene/objects/component.h"

namespace orbisk {

/// The colour theme of each root study subject. The built-in ones are there from its `Start` on.
class ColorManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(ColorManager)

    /// The default theme for an id that has none. The reference lasts until the themes are replaced.
    const ColorItem& GetColorItemByID(int id) const;

    /// Replaces the themes, and the default one, with the built-in table.
    void CreateAllColors();

    Json Serialize() const;
    /// Replaces all themes but the default one. A document of another version is ignored. One that is malformed or
    /// lists an id twice throws, and changes nothing.
    void Deserialize(const Json& document);
    void Deserialize(const Json& document, int version);

private:
    void OnCreate() override;
    void Start() override { CreateAllColors(); }

    std::vector<RootSubjectColorItem> m_themes;
    ColorItem m_defaultTheme;
};

} // namespace orbisk
