/*
 * Components that adjust layout, depth, tweens and the mouse cursor while a screen runs. Two of
 * them subscribe to the game options while enabled and respond to a changed resolution, the cursor
 * also to a changed touch status. Others recompute position or alpha in every update from the
 * objects they refer to, and the waiting ones run as tasks started from a callback.
 */
#include "ui/controls/layout_helpers.h"

#include "app_services/options/game_options.h"
#include "scene/input/pointer.h"
#include "scene/layout/coordinates.h"
#include "scene/layout/edge_anchors.h"
#include "scene/layout/panel.h"
#include "scene/pictures/sprite_atlas.h"
#include "scene/stage/display_device.h"
#include "scene/tweens/tween.h"

#include <QCursor>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orbisk {
namespace {

using namespace std::chrono_literals;

} // namespace

void UIAnchorUpdater::OnCreate()
{
    // Collected once, inactive children included, so anchors added below this object later are not
    // reapplied.
    for (EdgeAnchors* anchors : FindAllInChildren<EdgeAnchors>(Inactive::Include))
        m_anchors.emplace_back(anchors);
}

void UIAnchorUpdater::OnEnable()
{
    GameOptions::CurrentOptionsData().OnScreenResolutionChange.Add(this, &UIAnchorUpdater::OnResolutionChanged);
}

void UIAnchorUpdater::OnDisable()
{
    GameOptions::CurrentOptionsData().OnScreenResolutionChange.Remove(this, &UIAnchorUpdater::OnResolutionChanged);
}

void UIAnchorUpdater::OnResolutionChanged()
{
    StartTask(ReanchorSoon());
}

Task UIAnchorUpdater::ReanchorSoon()
{
    // The new size reaches the layout at the end of the frame.
    co_await NextFrame();
    co_await Wait(100ms);
    // An anchor may have gone since it was collected, hence the check.
    for (EdgeAnchors* anchors : m_anchors) {
        if (anchors)
            anchors->Apply();
    }
}

// For 10 and 30 the results are 10, 20 and 30.
float UIMinMaxEdgePosition::Align(MinMidMax align, float low, float high)
{
    switch (align) {
    case MinMidMax::Min:
        return low;
    case MinMidMax::Mid:
        return (low + high) / 2;
    case MinMidMax::Max:
        return high;
    }
    throw std::logic_error("Only three alignment states supported");
}

void UIMinMaxEdgePosition::Update()
{
    // Inverted infinities let the first corner replace every bound. Without a target `left` stays
    // above `right`, and the object is left where it is.
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const QQuickItem* target : Targets) {
        if (!target)
            continue;
        // Corner 0 supplies left and bottom, corner 1 the top and corner 3 the right.
        const std::array<QPointF, 4> corners = WorldCorners(*target);
        left = std::min(left, static_cast<float>(corners[0].x()));
        bottom = std::min(bottom, static_cast<float>(corners[0].y()));
        top = std::max(top, static_cast<float>(corners[1].y()));
        right = std::max(right, static_cast<float>(corners[3].x()));
    }
    if (left > right)
        return;
    const QVector3D now = Object().WorldPosition();
    Object().SetWorldPosition(QVector3D(Align(AlignX, left, right), Align(AlignY, bottom, top), now.z()));
}

// Gives 0 at `fadeMax` and 1 a full range above it: with `fadeMin` 4 and `fadeMax` 2, a z of 3
// gives 0.5. Equal bounds give 1 instead of a division by zero. The result is not limited here;
// `Update` clamps it.
float UIWorldAnchor::AlphaAt(float z, float fadeMin, float fadeMax)
{
    const float range = std::abs(fadeMax - fadeMin);
    return range > 0 ? (z - fadeMax) / range : 1;
}

void UIWorldAnchor::Start()
{
    // Multiplies the existing scale, so it belongs in `Start`: repeated every frame it would
    // compound.
    Object().SetLocalScale(Object().LocalScale() * ScaleFactor);
}

void UIWorldAnchor::Update()
{
    if (AnchorTarget)
        Object().SetWorldPosition(AnchorTarget->WorldPosition());
    if (Panel)
        Panel->SetAlpha(
            std::clamp(AlphaAt(Object().WorldPosition().z(), FadePositionMin, FadePositionMax), 0.0F, 1.0F));
}

void UIZDepthSort::Sort()
{
    if (!Panel)
        return;
    const QVector3D mine = Object().WorldPosition();
    // Distance is measured in x and y alone, since z decides which of the two belongs in front.
    const auto isNear = [&](const UIZDepthSort* other) {
        if (!other || other == this || !other->Panel)
            return false;
        const QVector3D theirs = other->Object().WorldPosition();
        return QVector2D(theirs.x() - mine.x(), theirs.y() - mine.y()).length() <= CollisionRadius;
    };
    const auto found = std::ranges::find_if(PossibleCollisionElements, isNear);
    if (found == PossibleCollisionElements.end())
        return;
    UIZDepthSort& near = **found;
    // The element with the lower z leaves the exchange to the other one's `Sort`. It only resets
    // its own depth once that exceeds the list's size: with 3 elements, 4 becomes 0.
    if (mine.z() < near.Object().WorldPosition().z()) {
        if (Panel->Depth() > static_cast<int>(PossibleCollisionElements.size()))
            Panel->SetDepth(0);
        return;
    }
    const int depth = Panel->Depth();
    const int nearDepth = near.Panel->Depth();
    // The element whose z is not lower ends with the higher depth: 2 and 2 become 3 and 2, 1 and 4
    // become 4 and 1, and 4 and 1 stay.
    if (depth == nearDepth) {
        Panel->SetDepth(depth + 1);
    } else if (depth < nearDepth) {
        Panel->SetDepth(nearDepth);
        near.Panel->SetDepth(depth);
    }
}

void TweenStarter::Start()
{
    StartTask(PlayAtEndOfFrame());
}

Task TweenStarter::PlayAtEndOfFrame()
{
    co_await NextFrame();
    // Searched after the wait, so tweens added during that frame are played too.
    for (Tween* tween : FindAllInChildren<Tween>())
        tween->PlayForward();
}

bool TwoTextureMouseCursor::CursorShouldBeForceSoftware() const
{
    return !GameOptions::CurrentOptionsData().Touch() && !DisplayDevice::Instance().IsMobile() &&
           !UnPressedTexture.empty();
}

void TwoTextureMouseCursor::OnEnable()
{
    GameOptions::CurrentOptionsData().OnTouchStatusHasChanged.Add(this, &TwoTextureMouseCursor::SetUp);
    GameOptions::CurrentOptionsData().OnScreenResolutionChange.Add(this, &TwoTextureMouseCursor::SetUp);
    // The subscriptions report later changes only, so the current state is applied directly.
    SetUp();
}

void TwoTextureMouseCursor::OnDisable()
{
    GameOptions::CurrentOptionsData().OnTouchStatusHasChanged.Remove(this, &TwoTextureMouseCursor::SetUp);
    GameOptions::CurrentOptionsData().OnScreenResolutionChange.Remove(this, &TwoTextureMouseCursor::SetUp);
    // Puts the default cursor back, as nothing here would update the custom one any more.
    DisplayDevice::Instance().SetCursor(QCursor());
}

void TwoTextureMouseCursor::SetUp()
{
    DisplayDevice& display = DisplayDevice::Instance();
    if (!CursorShouldBeForceSoftware())
        return display.SetCursor(QCursor());
    // Without a pressed texture the unpressed one stays while the button is held.
    const bool isPressed = Pointer::IsHeld() && !PressedTexture.empty();
    const AtlasSprite* picture = SpriteAtlas::BuiltIn()->Find(isPressed ? PressedTexture : UnPressedTexture);
    if (!picture)
        return display.SetCursor(QCursor());
    display.SetCursor(
        QCursor(QPixmap::fromImage(picture->image), static_cast<int>(HotSpot.x()), static_cast<int>(HotSpot.y())));
}

void TwoTextureMouseCursor::FixedUpdate()
{
    const bool isHeld = Pointer::IsHeld();
    // The cursor is rebuilt only when the held state changes, not on every step.
    if (isHeld != m_lastMouseState) {
        m_lastMouseState = isHeld;
        SetUp();
    }
}

} // namespace orbisk
