#pragma once

#include "platform/runtime/callback.h"
#include "scene/objects/component.h"
#include "scene/objects/templates.h"

#include <QColor>

#include <memory>
#include <vector>

namespace orbisk {

class Grid;
class Label;
class ScrollView;
class SelectorItem;
class Sprite;

/// What one row of a drop-down list shows, and whom it tells when it is picked.
struct SelectorItemData {
    virtual ~SelectorItemData() = default;

    std::string ItemText;
    bool IsInitiallyChecked = false;
    Callback<SelectorItem&> OnSelectedDelegate;
};

template <class T>
struct OmniSelectorItemData : SelectorItemData {
    T ItemValue{};
};

/// One row of the shared list. Its button calls `OnSelectCallback`.
class SelectorItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    std::shared_ptr<SelectorItemData> MyData;
    Callback<SelectorItem&> OnSelectDelegate;

    void SetFields(std::shared_ptr<SelectorItemData> data);
    Q_INVOKABLE void OnSelectCallback();

    AUTHORED_REF(Label, label)
    AUTHORED_REF(Sprite, checkSprite)
};

/// The one drop-down list of the hub, on an overlay of its own. It is open while its object is active: a fill and then
/// activation opens it, a pick or a tap outside closes it. Its rows belong to it; the data belongs to the caller.
/// Main thread only.
class OmniSelector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Edges as fractions of the screen, from its bottom left corner.
    struct AnchorPreset {
        float LeftAnchorPointOffset = 0;
        float RightAnchorPointOffset = 0;
        float TopAnchorPointOffset = 0;
        float BottomAnchorPointOffset = 0;
    };
    struct SelectorParams {
        bool IsArrowsEnabled = false;
        std::shared_ptr<AnchorPreset> Preset;
        QColor AccentColor;
    };

    SCENE_INSTANCE(OmniSelector)

    /// Replaces the rows, or, while `hidden`, keeps only their data.
    void Create(const SelectorParams& params, std::vector<std::shared_ptr<SelectorItemData>> content,
                Callback<> onMisclick = {});
    void CreateHide(std::vector<std::shared_ptr<SelectorItemData>> content);
    bool IsOpen() const;
    void Open();
    void Close();

    const std::vector<std::shared_ptr<SelectorItemData>>& Content() const { return m_content; }
    /// The rows that have a scene object, in list order.
    std::vector<SelectorItem*> Items() const;

    Q_INVOKABLE void OnMissclickCallback();

    AUTHORED_REF(QQuickItem, SelectorScrollPanel)
    AUTHORED_REF(ScrollView, SelectorScrollView)
    AUTHORED_REF(Grid, SelectorGrid)
    AUTHORED_TEMPLATE(RowTemplate)

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { ClearItems(); }
    void Show();
    void ClearItems();
    void OnItemSelected(SelectorItem& item);

    std::vector<Ref<SelectorItem>> m_items;
    std::vector<std::shared_ptr<SelectorItemData>> m_content;
    SelectorParams m_params;
    Callback<> m_onMisclick;
};

} // namespace orbisk
