#pragma once

#include <QTimer>

namespace orbisk {

/// Runs the main loop from Qt's event loop for as long as it lives: sixty frames a second, and posted work as soon as
/// it arrives. A frame draws nothing by itself; Qt redraws only when an item has changed. After a second in which
/// nothing was drawn, posted or touched, it slows to twenty frames a second until something is, and gives the memory
/// freed meanwhile back to the system.
class FrameDriver : public QObject {
public:
    FrameDriver();
    ~FrameDriver() override;

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void RunFrame();
    void NoteActivity();
    void NoteApplicationState(Qt::ApplicationState state);

    QTimer m_timer;
    int m_quietFrames = 0;
    bool m_isPaused = false;
};

} // namespace orbisk
