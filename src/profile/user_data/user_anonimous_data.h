#pragma once

#include "core/loading/data_item.h"
#include "data/player/loading_settings.h"
#include "data/player/player_data.h"

#include <functional>
#include <map>

namespace orbisk::qel3 {

/// Calls `onEnd` once, with the outcome, when the next load of `item` ends. Unlike the callbacks of `Load` it starts
/// nothing, and outlasts an abort.
template <class T>
void WhenLoadEnds(IDownloadable<T>& item, const Callback<bool>& onEnd)
{
    const auto wait = std::make_shared<Owner>();
    const auto endAs = [&](bool success) {
        return [wait, onEnd, success](T& ended) {
            ended.OnLoaded.RemoveAll(wait.get());
            ended.OnLoadingFailed.RemoveAll(wait.get());
            onEnd(success);
        };
    };
    item.OnLoaded.Add(wait.get(), endAs(true));
    item.OnLoadingFailed.Add(wait.get(), endAs(false));
}

/// The part of `UserAnonimousData<T>` that does not depend on `T`.
class UserDataSet : public DataItemBase, public virtual IPlayerData {
public:
    Condition ExternalLoadedCondition() const override { return Checked(m_externalLoadedCondition); }
    void SetExternalLoadedCondition(Condition condition) override;

    /// Ends the load if no part is awaited and the external condition holds.
    void CheckIfAllContentLoaded();

    void Dispose() override;

protected:
    explicit UserDataSet(std::shared_ptr<IUserDataLoadingSettings> settings);

    const IUserDataLoadingSettings& GetSettings() const { return *Checked(m_settings); }
    bool IsLastOrCurrentLoadingFailed() const { return Checked(m_isLoadingFailed); }

    /// Makes a load of the set: `startParts` names what it waits for, and it cannot end before that has returned.
    void RunPass(const std::function<void()>& startParts);
    /// Whether that part is to be loaded: never once a listener has disposed the set.
    bool IsOn(UserDataPart part) const { return !IsDisposed() && m_settings->IsEnabled(part); }

    /// Holds the load back until `start` has made `item` end a load, or has left it ready. `onEnd` may await more.
    /// `missingText` is for the debug console.
    template <class T>
    void Await(IDownloadable<T>& item, std::string missingText, const std::function<void()>& start,
               const Callback<bool>& onEnd = {})
    {
        const Callback<bool> finish = Expect(std::move(missingText), onEnd);
        WhenLoadEnds(item, finish);
        start();
        if (!item.IsDisposed() && item.IsReady())
            finish(true);
    }

    virtual std::string_view ExternalConditionText() const = 0;
    /// Runs after each check that found the set complete, unless a listener disposed it.
    virtual void OnCompleted() = 0;
    /// "PUBLIC" or "PRIVATE".
    virtual std::string_view Kind() const = 0;
    /// Hands over the parts that the set has to dispose. Any may be null.
    virtual std::vector<std::shared_ptr<IDownloadable<>>> ReleaseParts() = 0;

    static void DebugLog(std::string_view text, bool isError = false);

private:
    Callback<bool> Expect(std::string missingText, const Callback<bool>& onEnd);
    void OnDispose() override;
    [[noreturn]] void ThrowDisposed() const override;

    std::shared_ptr<IUserDataLoadingSettings> m_settings;
    Condition m_externalLoadedCondition;
    bool m_isLoadingFailed = false;
    bool m_isStarting = false;
    /// The texts of the awaited parts, by a number that no other wait ever has.
    std::map<unsigned, std::string> m_awaited;
    unsigned m_lastWait = 0;
};

/// A set of a user's items that loads as a whole: it ends when every part that it started has, and fails if any did.
/// It owns the parts and disposes them with itself.
template <class T>
using UserAnonimousData = Downloadable<T, UserDataSet>;

} // namespace orbisk::qel3
