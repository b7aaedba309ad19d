#pragma once

#include "core/loading/downloadable.h"

#include <optional>
#include <string>

namespace orbisk::qel3 {

class IContent;
class IEducationalProfile;
class IPlayerGeneralData;
class IPlayerPrivateData;
class IPlayerPublicData;
class IUserDataLoadingSettings;

/// Everything that is known of one user. `Load` fetches it all in stages; the hub uses the partial loaders instead.
///
/// The parts are replaced when the user or the server changes, so ask again rather than keep one. Main thread only.
class IPlayerProfile : public virtual IDownloadable<IPlayerProfile> {
public:
    // The partial loaders. Either callback may be empty.

    /// Marks the start of the hub, and loads nothing.
    virtual void LoadVistal(Callback<> onSuccess, Callback<> onFailed) = 0;
    /// The duties of the named user, ahead of the sign-in.
    virtual void SelfPupilDataLoad(const std::string& username, Callback<> onSuccess, Callback<> onFailed) = 0;
    /// Experience, money accounts, avatar, duties and their schools.
    virtual void PupilProfileLoad(Callback<> onSuccess, Callback<> onFailed) = 0;
    virtual void GamesLoad(Callback<> onSuccess, Callback<> onFailed) = 0;
    virtual void SubjectsLoad(Callback<> onSuccess, Callback<> onFailed) = 0;
    virtual void OwnRewardsLoad(Callback<> onSuccess, Callback<> onFailed) = 0;
    /// The curriculums, and then the selection of the pupil's duty.
    virtual void ReportCardLoad(Callback<> onSuccess, Callback<> onFailed) = 0;
    /// Loads the done tasks, and announces those that are new.
    virtual void LoadDoneTasks() = 0;
    /// Forgets which done tasks have been seen.
    virtual void VistalAbort() = 0;

    /// Which parts of the user's data are loaded at all.
    virtual std::shared_ptr<IUserDataLoadingSettings> GetSettings() const = 0;
    virtual void SetSettings(std::shared_ptr<IUserDataLoadingSettings> settings) = 0;

    virtual std::optional<std::string> Username() const = 0;
    /// Rebuilds the user's data. The signed-in user's profile accepts only that user's name, or none.
    virtual void SetUsername(std::optional<std::string> username) = 0;

    /// Null until a user name has been set for the first time.
    virtual std::shared_ptr<IPlayerPublicData> PublicData() const = 0;
    /// Null while there is no user name.
    virtual std::shared_ptr<IPlayerPrivateData> PrivateData() const = 0;
    /// What the selected server offers to everybody.
    virtual std::shared_ptr<IPlayerGeneralData> GeneralData() const = 0;
    /// The view of the selected duty, or a guest's while nobody is signed in. May be null.
    virtual std::shared_ptr<IEducationalProfile> PupilInfo() const = 0;
    /// Made on first use.
    virtual std::shared_ptr<IContent> GetContent() = 0;
};

/// Holds the signed-in user's profile for the life of the runtime scope.
struct PlayerProfile {
    /// The factory makes it on first use, which has to be on the main thread.
    static IPlayerProfile& Instance();
    /// Replaces the held profile, and does not dispose the previous one.
    static void Init(std::shared_ptr<IPlayerProfile> profile);
};

} // namespace orbisk::qel3
