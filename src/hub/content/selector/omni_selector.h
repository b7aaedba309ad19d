#pragma once

#include "platform/runtime/callback.h"
#include "scene/objects/component.h"
#include "scene/objects/templates.h"

#include <QColor>
#include <QPointer>
#include <QRectF>

#include <cstdint>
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
    enum class AnchoringTypes : std::int32_t { CameraRelative = 0, TargetTopRightFit = 1 };
    /// Camera-relative: edges as fractions of the screen, from its bottom left corner. Target top-right fit: as wide
    /// as the longest row needs, right-aligned 3 units inside the target's right edge, dropping from the target's top
    /// edge, or opening upward from it when there is no room below.
    struct AnchorPreset {
        AnchoringTypes AnchoringType = AnchoringTypes::CameraRelative;
        float LeftAnchorPointOffset = 0;
        float RightAnchorPointOffset = 0;
        float TopAnchorPointOffset = 0;
        float BottomAnchorPointOffset = 0;
        QPointer<QQuickItem> AnchorTarget;
    };
    struct SelectorParams {
        bool IsArrowsEnabled = false;
        std::shared_ptr<AnchorPreset> Preset;
        QColor AccentColor;
    };

    SCENE_INSTANCE(OmniSelector)

    /// Replaces the rows. What the filters use; the content is not kept for the fit placement.
    void Create(const SelectorParams& params, std::vector<std::shared_ptr<SelectorItemData>> content,
                Callback<> onMisclick = {});
    /// Adds rows after those already there, and keeps the content, which the fit placement measures.
    void CreateUntyped(const SelectorParams& params, std::vector<std::shared_ptr<SelectorItemData>> content,
                       Callback<> onMisclick = {});
    void CreateHide(std::vector<std::shared_ptr<SelectorItemData>> content);
    bool IsOpen() const;
    void Open();
    void Close();

    const std::vector<std::shared_ptr<SelectorItemData>>& Content() const { return m_content; }
    /// The rows that have a scene object, in list order.
    std::vector<SelectorItem*> Items() const;

    Q_INVOKABLE void OnMissclickCallback();

    /// The width of the text in the label's font: the sum of the advances of its characters.
    static int CalculateLengthOfMessage(const std::string& message, const Label& textLabel);
    /// Where the fit placement puts a list of `listSize` against `target`, in screen units with y down.
    static QRectF FitTopRight(QRectF target, QSizeF listSize, qreal screenHeight);

    AUTHORED_REF(QQuickItem, SelectorScrollPanel)
    AUTHORED_REF(ScrollView, SelectorScrollView)
    AUTHORED_REF(Grid, SelectorGrid)
    AUTHORED_REF(Sprite, UpperScrollArrow)
    AUTHORED_REF(Sprite, LowerScrollArrow)
    AUTHORED_TEMPLATE(RowTemplate)

private:
    void AddRows(const std::vector<std::shared_ptr<SelectorItemData>>& content);
    QSizeF MeasureCurrentContent() const;
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { ClearItems(); }
    void Show();
    void ClearItems();
    void OnItemSelected(SelectorItem& item);

    std::vector<Ref<SelectorItem>> m_items;
    std::vector<std::shared_ptr<SelectorItemData>> m_content;
    /// Of the last untyped fill.
    std::vector<std::shared_ptr<SelectorItemData>> m_currentContent;
    SelectorParams m_params;
    Callback<> m_onMisclick;
};

} // namespace orbisk
