#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class ScrollView;

/// Brings a scroll view back to its start or middle after its content changed, also when the view measures the new
/// content only in the frames that follow: `UIScrollBarController { m_scroll_view: view }`.
class UIScrollBarController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// By default, the scroll view that it is written in.
    AUTHORED_REF(ScrollView, m_scroll_view)

    Q_INVOKABLE void SetScrollViewToStart();
    Q_INVOKABLE void SetScrollViewToMiddle();

private:
    void OnCreate() override;
    void SetValue(float share);
    Task ResetToStart();
    Task ResetToMiddle();

    TaskHandle m_changeScrollViewRoutine;
};

} // namespace orbisk
