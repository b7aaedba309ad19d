/*
 * Outlines one country for a set time and, if asked, runs a pulse that grows and lifts it.
 * `Update` moves everything by frame time while `m_secondsLeft` is set, and `m_scaleFactor` tells
 * whether the pulse runs too. Each start resets the country first, so a new highlight replaces the
 * old one.
 */
#include "geo_game/globe/countries/answer_highlight.h"

#include <algorithm>
#include <cmath>

namespace orbisk {
namespace {

float EaseOut(float progress)
{
    return progress * (2 - progress);
}

} // namespace

// The resting position is read once, here; `FinishAnimation` returns the object to it.
AnswerHighlight::AnswerHighlight(CountryObject& object, CountryOutline& outline)
    : m_object(object), m_outline(outline), m_restingPosition(object.Position)
{}

void AnswerHighlight::PlayOutlineAnimation(const OutlineParameters& outline, float duration)
{
    FinishAnimation();
    m_outline.SetOutlineParameters(outline);
    m_secondsLeft = duration;
}

void AnswerHighlight::PlayOutlineScaleAnimation(const OutlineParameters& outline, float duration, float scaleFactor)
{
    // This clears `m_scaleFactor` through `FinishAnimation`, so the factor has to be set
    // afterwards.
    PlayOutlineAnimation(outline, duration);
    m_scaleFactor = scaleFactor;
    PlayMoveUpVectorTween(duration / 2, true);
}

void AnswerHighlight::FinishAnimation()
{
    m_secondsLeft.reset();
    m_scaleFactor.reset();
    m_interpolationCoef = 0;
    m_object.Scale = 1;
    m_object.Position = m_restingPosition;
    m_outline.SetDefaultOutline();
}

void AnswerHighlight::PlayMoveUpVectorTween(float duration, bool forward)
{
    m_forward = forward;
    m_interpolationCoef = forward ? 0 : 1;
    m_animationDuration = duration;
}

void AnswerHighlight::Update(float frameTime)
{
    if (!m_secondsLeft)
        return;

    *m_secondsLeft -= frameTime;
    if (*m_secondsLeft <= 0)
        FinishAnimation();
    else if (m_scaleFactor)
        AdvancePulse(frameTime);
}

void AnswerHighlight::AdvancePulse(float frameTime)
{
    m_interpolationCoef += (m_forward ? frameTime : -frameTime) / m_animationDuration;
    if (m_forward && m_interpolationCoef >= 1) {
        // Time past the top goes into the descent: 1.1 restarts at 1 and drops to 0.9.
        const float pastTheTop = m_interpolationCoef - 1;
        PlayMoveUpVectorTween(m_animationDuration, false);
        m_interpolationCoef -= pastTheTop;
    }
    m_interpolationCoef = std::clamp(m_interpolationCoef, 0.f, 1.f);

    // Both ways start fast and end slowly: at 0.5 the growth is 0.75 rising, but 0.25 sinking.
    const float growth = m_forward ? EaseOut(m_interpolationCoef) : 1 - EaseOut(1 - m_interpolationCoef);
    m_object.Scale = std::lerp(1.f, *m_scaleFactor, growth);
    m_object.Position = CalculateUpPosition(m_interpolationCoef);
}

glm::vec3 AnswerHighlight::CalculateUpPosition(float interpolationCoef) const
{
    return m_restingPosition * std::lerp(1.f, MoveUpFactor, interpolationCoef);
}

} // namespace orbisk
