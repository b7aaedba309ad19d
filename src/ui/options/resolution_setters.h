#pragma once

#include "scene/stage/display_device.h"
#include "ui/options/option_setter.h"

namespace orbisk {

class Label;
class ResolutionListClickable;
class ResolutionScrollListEscapePanelManager;

/// Waits for `ApplyChanges`, and then changes only a width or a height that differs.
class ResolutionSetter : public GenericOptionsPanelSettable<ScreenResolution> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The display's, widest first, and then any other that was current at an opening.
    std::vector<ScreenResolution> AviableResolutions;

    void Initialize() override;
    void ApplyChanges() override;
};

/// A plus or a minus button; plus is wider.
class UIButtonResolutionSetter : public ResolutionSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, ResolutionNameLabel)
    AUTHORED(orbisk::StepDirection::Way, Direction)

    ScreenResolution Value() const override { return SharedValue<UIButtonResolutionSetter>(); }
    void SetValue(ScreenResolution value) override;
    void OnClick() override;
};

/// A button that opens the list of resolutions, and fills the first grid within it.
class EscapePanelResolutionSetter : public ResolutionSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(ResolutionScrollListEscapePanelManager, ResolutionScrollListPanelManager)
    AUTHORED_REF(Label, ValueLabel)
    /// Holds a label and a `ResolutionListClickable`; its `selected` is set for the current value.
    AUTHORED_TEMPLATE(RowTemplate)

    ScreenResolution Value() const override { return SharedValue<EscapePanelResolutionSetter>(); }
    void SetValue(ScreenResolution value) override;
    void OnClick() override;

private:
    void FillList();
    void OnRowClicked(const ResolutionListClickable& row);

    std::vector<Ref<SceneObject>> m_rows;
};

} // namespace orbisk
