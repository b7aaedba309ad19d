#pragma once

class QEvent;
class QQuickWindow;

namespace orbisk {

/// Turns the window's key events into polled state and into notifications for the selected object.
class KeyRouter {
public:
    explicit KeyRouter(QQuickWindow& window) : m_window(window) {}

    void BeforeDelivery(const QEvent& event);
    void AfterDelivery(const QEvent& event);

private:
    QQuickWindow& m_window;
    bool m_tabFromNowhere = false;
};

} // namespace orbisk
