#pragma once

#include "hub/shell/controller/panel_slot.h"

namespace orbisk {

class BannerTopPanelUI;
class GlobalBlockerPanelUI;
class OnScreenKeyboard;
class UserMessagePanelUI;
class YesNoPanelUI;

/// The hub's panels that pages use beside their own, for a page that needs one of them and not the whole table: each is
/// the hub's field of that name, or null while no hub runs. The keyboard is the hub's too. A page includes the panel's
/// own header to use more of it than a `PanelSlot` offers.
struct SharedPanels {
    /// The question with a yes and a no.
    static const PanelOf<YesNoPanelUI>* YesNo();
    static const PanelOf<BannerTopPanelUI>* TopBar();
    /// What takes every press while the sign-in module is open.
    static const PanelOf<GlobalBlockerPanelUI>* Blocker();
    static const PanelOf<UserMessagePanelUI>* UserMessage();
    /// The on-screen keyboard, which lies over every screen: built first if need be, and null if the hub has none.
    static OnScreenKeyboard* Keyboard();
    /// Null until it has been built.
    static OnScreenKeyboard* BuiltKeyboard();
};

} // namespace orbisk
