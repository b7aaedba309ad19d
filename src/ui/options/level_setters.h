#pragma once

#include "app_services/options/game_options_data.h"
#include "ui/options/option_setter.h"

// The options that are one of a few named levels.

namespace orbisk {

class Label;

/// Applies a new value at once.
class DifficultySetter : public GenericOptionsPanelSettable<Difficulty> {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue(Difficulty value) override;
    void Initialize() override;
    void ApplyChanges() override;
};

class GraphicsQualitySetter : public GenericOptionsPanelSettable<int> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override;
    void ApplyChanges() override;
};

/// A plus or a minus button. It applies a new value at once.
class UIButtonDifficultySetter : public DifficultySetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(orbisk::StepDirection::Way, Direction)
    AUTHORED_REF(Label, DifficultyNameLabel)

    Difficulty Value() const override { return SharedValue<UIButtonDifficultySetter>(); }
    void SetValue(Difficulty value) override;
    void Initialize() override;
    void OnClick() override;

private:
    void UpdateLabel();
};

/// A plus or a minus button. It applies a new value at once.
class UIButtonGraphicsQualitySetter : public GraphicsQualitySetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(orbisk::StepDirection::Way, Direction)
    AUTHORED_REF(Label, GraphicsQualityNameLabel)

    int Value() const override { return SharedValue<UIButtonGraphicsQualitySetter>(); }
    void SetValue(int value) override;
    void Initialize() override;
    void OnClick() override;

private:
    void UpdateLabel();
};

} // namespace orbisk
