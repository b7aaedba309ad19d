/*
 * Jumps a scroll view to a share of its range at once and, on an active object, sets it again from
 * a task a little later, when newly added content has had time to be measured. Both targets share
 * one task handle, and a new request stops the task of the one before, so that an older target is
 * not restored late.
 */
#include "ui/controls/ui_scroll_bar_controller.h"

#include "scene/widgets/scroll_view.h"

namespace orbisk {
namespace {

using namespace std::chrono_literals;

constexpr Seconds SETTLING = 100ms;

} // namespace

void UIScrollBarController::OnCreate()
{
    // An authored reference takes precedence; the parents are searched only without one.
    if (!m_scroll_view)
        m_scroll_view = FindInParents<ScrollView>();
}

void UIScrollBarController::SetValue(float share)
{
    if (m_scroll_view)
        m_scroll_view->SetDragAmount(share);
}

void UIScrollBarController::SetScrollViewToStart()
{
    SetValue(0.01F);
    if (Object().IsActiveInHierarchy()) {
        m_changeScrollViewRoutine.Stop();
        m_changeScrollViewRoutine = StartTask(ResetToStart());
    }
}

void UIScrollBarController::SetScrollViewToMiddle()
{
    SetValue(0.5F);
    if (Object().IsActiveInHierarchy()) {
        m_changeScrollViewRoutine.Stop();
        m_changeScrollViewRoutine = StartTask(ResetToMiddle());
    }
}

Task UIScrollBarController::ResetToStart()
{
    co_await Wait(SETTLING);
    SetValue(0.01F);
}

Task UIScrollBarController::ResetToMiddle()
{
    SetValue(0.49F);
    co_await Wait(SETTLING);
    if (!m_scroll_view)
        co_return;
    co_await NextFrame();
    SetValue(0.48F);
    m_scroll_view->UpdatePosition();
    co_await NextFrame();
}

} // namespace orbisk
