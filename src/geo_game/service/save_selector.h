/*
 * Picks the save to play on from which copies exist and whose they are, leaving merging, sending
 * and deleting to the subclass. Selecting is not a pure choice: it may delete the device's copy,
 * relabel the save it was given and send it to the server before it returns.
 */
#pragma once

#include "platform/log.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/event.h"
#include "platform/runtime/main_loop.h"

#include <fmt/format.h>
#include <memory>
#include <optional>
#include <string>

namespace orbisk {

/// Chooses between the device's copy of a save and the server's. `T` has `ProfileName()`, `SetProfileName` and
/// `ToJson()`. `profileName` is the signed-in user; none while nobody is.
template <class T>
class AbstractSaveSelector {
public:
    virtual ~AbstractSaveSelector() = default;

    // Raised before SelectSave returns and carries no save, so a listener cannot yet see the
    // result through the caller.
    Event<> OnSaveSelected;

    // A local save with this owner belongs to nobody yet, and the user who signs in takes it over.
    virtual std::optional<std::string> DefaultProfileName() const { return std::nullopt; }
    virtual std::shared_ptr<T> CompareAndChooseBestSave(std::shared_ptr<T> localSave,
                                                        std::shared_ptr<T> serverSave) = 0;
    virtual void SendSaveToServer(const T& save) = 0;
    virtual std::shared_ptr<T> CreateNewSave() = 0;
    virtual void DeleteLocalSave() = 0;

    /// Either save may be null. The chosen one is returned; a local save of somebody else is deleted and replaced.
    std::shared_ptr<T> SelectSave(std::shared_ptr<T> localSave, std::shared_ptr<T> serverSave,
                                  const std::optional<std::string>& profileName, bool showLog)
    {
        // Stays the result when there is neither a save nor a user, so the caller never gets null
        // from that case.
        std::shared_ptr<T> result = CreateNewSave();
        if (showLog) {
            LogInfo(fmt::format("At: {}", MainLoop::Instance().GameTime().count()));
            LogInfo("Loaded local save candidate: " + (localSave ? localSave->ToJson() : std::string("null")));
            LogInfo("Loaded server save candidate: " + (serverSave ? serverSave->ToJson() : std::string("null")));
        }
        if (serverSave && !localSave) {
            result = serverSave;
        } else if (localSave && !serverSave) {
            if (profileName) {
                const auto& owner = localSave->ProfileName();
                // For user "b", a save of "a" is deleted and an empty one is sent; a save of
                // "nobody" keeps its progress and becomes that of "b". `owner` refers into
                // `localSave`, so it must not be used once that is replaced.
                if (owner != DefaultProfileName() && owner != profileName && owner != "nobody") {
                    DeleteLocalSave();
                    localSave = CreateNewSave();
                }
                LinkSaveToProfile(*localSave, *profileName);
                SendSaveToServer(*localSave);
            }
            result = localSave;
        } else if (localSave && serverSave) {
            // Two absent names also count as equal and merge. With any other owner the server's
            // save is taken whole, and the device's is not deleted here.
            result =
                localSave->ProfileName() == profileName ? CompareAndChooseBestSave(localSave, serverSave) : serverSave;
        } else if (profileName) {
            result = CreateNewSave();
            LinkSaveToProfile(*result, *profileName);
            SendSaveToServer(*result);
        }
        OnSaveSelected.Raise();
        if (showLog)
            LogInfo("Selected save: " + result->ToJson());
        return result;
    }

    static void LinkSaveToProfile(T& save, const std::string& profileName) { save.SetProfileName(profileName); }
};

} // namespace orbisk
