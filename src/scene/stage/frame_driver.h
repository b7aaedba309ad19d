#pragma once

#include <QTimer>

namespace orbisk {

/// Runs the main loop from Qt's event loop for as long as it lives: sixty frames a second, and posted work as soon as
/// it arrives. A frame draws nothing by itself; Qt redraws only when an item has changed.
class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();

private:
    QTimer m_timer;
};

} // namespace orbisk
