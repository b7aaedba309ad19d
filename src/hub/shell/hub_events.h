#pragma once

#include "platform/runtime/event.h"

namespace orbisk {

/// What the hub announces to anybody. It lives in the runtime scope, so listeners may come before the hub does.
struct HubEvents {
    static HubEvents& Instance();

    // Signing in and out
    Event<> OnAuthenticalUILoginIn;
    Event<> OnLoginCancel;
    /// All of the signed-in user's data has arrived.
    Event<> OnUserLoginLoadComplete;
    Event<> OnUserLoginLoadFailed;
    Event<> OnAutoLoginLoadComplete;
    Event<> OnAutoLoginLoadFailed;
    /// A sign-out has been carried out.
    Event<> OnLogoutYesPressed;
    Event<> OnLogoutNoPressed;

    // The session and the server
    Event<> OnMaintainceSuccess;
    Event<> OnMaintainceFailed;
    Event<> OnAutoLoginBySessionSuccess;
    Event<> OnAutoLoginBySessionFailed;
    Event<> OnRestoreGameOptionsFromSession;

    // The pages
    /// The catalogue has been filled for the first time since the hub was closed.
    Event<> OnShowMoreGames;
    Event<> OnCloseMoreGames;
    Event<> OnGoingToIsland;
    Event<> OnOptionButtonPressed;
    Event<> OnReportCardLoadAndOpen;
    Event<> OnShopItemsBuyFailedForTervan;
};

} // namespace orbisk
