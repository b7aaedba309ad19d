#pragma once

#include "geo_game/panels/flow_panel.h"
#include "geo_game/round/game_settings.h"
#include "scene/tweens/sequence.h"
#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class Label;
class Sprite;

/// A mode's button. A quiz's button also counts the continents on which the mode has earned its star.
class GameModeClickable : public GenericClickable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mode READ ModeName WRITE SetModeName)

public:
    /// AllWorld has no star of its own.
    static constexpr ContinentType StarContinents[] = {ContinentType::Africa,       ContinentType::Asia,
                                                       ContinentType::Australia,    ContinentType::Europe,
                                                       ContinentType::NorthAmerica, ContinentType::SouthAmerica};
    static constexpr int StarContinentCount = std::size(StarContinents);

    orbisk::GameMode GameMode = orbisk::GameMode::None;
    AUTHORED_REF(Sprite, StarProgressFillSprite)
    AUTHORED_REF(Label, StarTextLabel)
    AUTHORED(float, StarFillSeconds, 0.6F)

    int GetGameModeStarCount() const;
    static float GetSpriteFillAmount(int starCount) { return static_cast<float>(starCount) / StarContinentCount; }
    void SetStarText(int starCount);
    void UpdateStarText() { SetStarText(GetGameModeStarCount()); }
    void SetStarCountWithoutAnimation(int starCount);
    void UpdateRadialStarFill(int starCount);
    void UpdateStarProgress();
    /// Puts a running fill at its end.
    void Hide();

private:
    QString ModeName() const;
    void SetModeName(const QString& name);
    void SetFill(float amount);

    Sequence m_starProgressFillTween;
    float m_fillTarget = 0;
    bool m_firstUpdate = true;
    int m_prevStarCount = 0;
};

/// The choice of a mode. Training and the quizzes go on to a continent, exploration starts at once on the whole world.
class GameModeSelectPanel : public ClickablesPanel, public FlowPanel<GameModeSelectPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(GameModeSelectPanel)

    AUTHORED_REFS(GameModeClickable, GameModeClickablesWithStars)

    void UpdateStarProgress();
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;
};

} // namespace orbisk
