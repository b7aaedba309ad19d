#pragma once

#include "scene/input/key_router.h"
#include "scene/input/pointer_router.h"

#include <QQuickWindow>

namespace orbisk {

class UiRoot;

/// The application's one window. Qt delivers the input as usual; the window watches it go by, for the polled state and
/// the notifications.
class SceneWindow final : public QQuickWindow {
public:
    SceneWindow();

    UiRoot& Root() const { return *m_root; }

protected:
    bool event(QEvent* event) override;

private:
    void BeforeDelivery(const QEvent& event);
    void AfterDelivery(const QEvent& event);

    UiRoot* m_root = nullptr;
    PointerRouter m_pointer;
    KeyRouter m_keys;
};

} // namespace orbisk
