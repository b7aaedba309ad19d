#pragma once

#include "hub/shell/controller/panel_slot.h"
#include "scene/objects/scene_object.h"

#include <span>
#include <string>

namespace orbisk {

// What a screen of the hub is, and what can be asked of the rows. The rows themselves are in hub_panels.h, so that a
// test or a page that reads a row by its name does not depend on the list.

/// How a hub screen comes to stand in the hub.
enum class Built {
    /// When it is first asked for by its name: its place holds a `Deferred` until then. A page is let go again once
    /// the pupil has left it for a few others (`RecentPages`).
    WhenAsked,
    /// With the hub, since others reach it by its class or the start shows it.
    AtOnce,
    /// Written in hub/Hub.qml itself, with its `objectName` in its file, since it holds more than its file (the options
    /// page and its menu) or the hub's own bindings read it (the backdrop). The table only keeps its place.
    InHub,
};

/// One screen of the hub, as a row of `ORBISK_HUB_SCREENS`. Its fields have defaults, so that a new one needs no
/// change to the rows that do without it.
struct HubScreen {
    /// The QML type of its file: "NoMoneyScreen" is hub/shop/goods/NoMoneyScreen.qml.
    const char* file = nullptr;
    /// The `objectName` that it is given, by which it is found, and asked for while it is not built yet.
    const char* name = nullptr;
    /// Its `depth`, where the base of its file does not give the right one; 0 keeps the base's.
    int depth = 0;
    PanelRole role = PanelRole::Other;
    Built built = Built::WhenAsked;

    /// The screen as the hub writes it, and as a test loads it alone: `NoMoneyScreen { objectName: "NoMoneyPanel" }`.
    std::string Qml() const;
};

/// Every row of `ORBISK_HUB_SCREENS`, in its order.
std::span<const HubScreen> AllHubScreens();
/// The row of that name; throws `ArgumentError` if there is none.
const HubScreen& HubScreenNamed(std::string_view name);
/// The screens of those names as the hub writes them, one after the other, for a test that loads a few of them alone.
std::string HubScreensQml(std::initializer_list<std::string_view> names);

/// Stands where the hub's screens go, and puts each row of `ORBISK_HUB_SCREENS` there, in its order, as it is created:
/// a `Deferred` that names the screen, the screen itself, or the one that hub/Hub.qml writes, moved to its place.
class HubScreens : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HubScreens(QQuickItem* parent = nullptr);

private:
    void OnCreate() override;
};

} // namespace orbisk
