#pragma once

#include "geo_game/globe/countries/country_outline.h"

namespace orbisk {

/// Shows a country as an answer: outlined for a while, and perhaps growing and rising from the globe and sinking back.
/// It runs on game time, through `Update`, and needs no task or tween that somebody would have to stop.
class AnswerHighlight {
public:
    AnswerHighlight(CountryObject& object, CountryOutline& outline);

    /// The country's distance from the centre of the globe is multiplied by this at the top of the pulse.
    float MoveUpFactor = 1.02f;

    bool IsAnimationPlaying() const { return m_secondsLeft.has_value(); }
    /// 0 at rest, 1 at the top of the pulse.
    float Rise() const { return m_interpolationCoef; }

    /// Outlines the country for `duration` seconds, in the look of a right or a wrong answer alike.
    void PlayOutlineAnimation(const OutlineParameters& outline, float duration);
    /// The same, with the country growing by `scaleFactor` and rising from the globe and sinking back meanwhile.
    void PlayOutlineScaleAnimation(const OutlineParameters& outline, float duration, float scaleFactor);
    /// Puts the country back at rest, with its default outline.
    void FinishAnimation();
    /// Prepares the rise or the descent of a pulse, without starting anything.
    void PlayMoveUpVectorTween(float duration, bool forward);

    void Update(float frameTime);

private:
    glm::vec3 CalculateUpPosition(float interpolationCoef) const;
    void AdvancePulse(float frameTime);

    CountryObject& m_object;
    CountryOutline& m_outline;
    glm::vec3 m_restingPosition;
    std::optional<float> m_secondsLeft;
    /// Set while a pulse runs.
    std::optional<float> m_scaleFactor;
    float m_interpolationCoef = 0;
    bool m_forward = true;
    float m_animationDuration = 0;
};

} // namespace orbisk
