#pragma once

#include "core/base/indexator.h"
#include "core/cache/cachable.h"
#include "core/loading/downloadable_json_object.h"
#include "core/values/localized_string.h"
#include "data/catalogue/games/icon_data.h"
#include "data/catalogue/games/target_experience.h"
#include "data/economy/money/amount_info.h"
#include "platform/collections/ordered_map.h"
#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

class IStudySubjects;
class SessionData;
class StudySubjectPayload;
class TaskContainer;

/// One entry of the catalogue: a game, book or application that is installed and started as a program of its own.
///
/// Loading it fetches its task templates, and its cache is that of its icons. On a Linux desktop the Android package
/// name and version stand for the local package. Create it with `Make`.
class GameDescriptionData : public QEL3DownloadableJsonObject<GameDescriptionData>, public virtual ICachable {
public:
    enum class GameTypes : int { Undefined = 0, Application = 1, Game = 2, Schoolbook = 3 };
    friend ORBISK_ENUM_NAMES(GameTypes, Undefined, Application, Game, Schoolbook);

    enum class StatusType : int {
        Undefined = 0,
        NotInstalled = 1,
        InstalledAndUpToDate = 2,
        InstalledAndNeedToUpdate = 3,
        Online = 4,
    };
    friend ORBISK_ENUM_NAMES(StatusType, Undefined, NotInstalled, InstalledAndUpToDate, InstalledAndNeedToUpdate,
                             Online);

    using IconData = qel3::IconData;
    using TargetExperience = qel3::TargetExperience;
    using Texts = std::vector<std::string>;
    using SubjectList = std::vector<std::shared_ptr<StudySubjectPayload>>;

    GameDescriptionData();

    GameTypes GameType = GameTypes::Undefined;

    // What the hub shows
    /// Each read of JSON makes a new one.
    const std::shared_ptr<IconData>& Icon() const { return Checked(m_icon); }
    void SetIcon(std::shared_ptr<IconData> icon) { Checked(m_icon) = std::move(icon); }
    const LocalizedString& Name() const { return Checked(m_name); }
    void SetName(LocalizedString name) { Checked(m_name) = std::move(name); }
    const LocalizedString& Description() const { return Checked(m_description); }
    void SetDescription(LocalizedString description) { Checked(m_description) = std::move(description); }
    /// The catalogue's key, and the login that owns the entry.
    const std::string& TechnicalName() const { return Checked(m_technicalName); }
    const Texts& ScreenshotUUIDs() const { return Checked(Seldom()).screenShots; }
    const Texts& Tags() const { return Checked(Seldom()).tags; }

    // What it trains
    const std::vector<int>& StudySubjectIds() const { return Checked(m_studySubjects); }
    /// Its subjects and all above them, each once. Empty until the general data's subjects have loaded.
    const SubjectList& StudySubjects();
    void SetStudySubjects(SubjectList subjects) { m_subjectsCache = std::move(subjects); }
    bool InfinityExperience() const { return Checked(m_infinityExperience); }
    /// The sum of the targets as they were at the first call.
    int TotalExperience() const;
    /// These give 0 where the entry has no target.
    int GetTargetExperience(int subjectId) const;
    int GetTargetExperience(const StudySubjectPayload& subject) const;
    int GetTargetExperienceRecursive(const StudySubjectPayload& subject) const;
    int GetTargetMoney(const CurrencyInfo& currency) const;
    Indexator<std::shared_ptr<TaskContainer>> Tasks() const { return Checked(m_tasks); }
    int TasksCount() const { return static_cast<int>(Checked(m_tasks).size()); }

    // Where to get it
    /// The store page; on a school's own server, `NoInternetURL`.
    std::string URL() const;
    void SetURL(std::string url) { Checked(m_url) = std::move(url); }
    /// The mirror on the current host, over plain HTTP; the store page if there is none.
    std::string NoInternetURL() const;
    const std::string& NoInternetURLSource() const { return Checked(Seldom()).noInternetURLMirror; }
    void SetNoInternetURLSource(std::string path);
    const std::string& AndroidBundleId() const { return Checked(m_androidBundleId); }
    const std::optional<std::string>& AndroidVersion() const { return m_androidVersion; }
    void SetAndroidVersion(std::optional<std::string> version) { m_androidVersion = std::move(version); }
    const std::string& IOSBundleId() const { return Checked(Seldom()).iosBundleId; }
    const std::string& WindowsProductCode() const { return Checked(Seldom()).windowsProductCode; }
    const std::string& WindowsUpgradeCode() const { return Checked(Seldom()).windowsUpgradeCode; }
    const std::string& WindowsBuildVersion() const { return Checked(m_windowsBuildVersion); }
    const std::string& WindowsBuildVersionNext() const { return Checked(Seldom()).windowsBuildVersionNext; }

    // Starting it
    /// Asks the system each time. Versions are compared as text, so a newer build needs an update too.
    StatusType Status() const;
    /// Hands the present sign-in over. Throws InvalidOperationError unless it is installed and up to date.
    bool Run() const;

    /// Nothing, with a warning, if the package is not installed.
    static std::optional<std::string> GetAndroidVersion(const std::string& bundleId);
    /// Starts the package with `session` and asks this application to quit, as it also does if the package is not
    /// installed. If an installed one cannot be started, this application goes on undisturbed. True if it started.
    static bool RunAndroid(const std::string& bundleId, const SessionData& session);

    /// Windows packages are not supported: each counts as not installed, and none can be started.
    struct WindowsInstallation {
        std::string version;
        bool installed = false;
    };
    static std::string GetWindowsVersion(const std::string& upgradeCode);
    static WindowsInstallation GetWindowsVersionByUpgradeCode(const std::string& upgradeCode);
    static WindowsInstallation GetWindowsVersionByTechnicalName(const std::string& technicalName);
    static bool RunWindows(const std::string& technicalName, const SessionData& session);

    /// A new file in the cache folder that only this user can read. Gives its path.
    static std::string WriteSessionToTempFile(const std::string& text);

    // JSON: versions 0 to 7 are flat, and 8 is the layout of the server, which is the one written.
    int SerializatorVersion() const override { return 8; }
    void DeserializeVersion(const Json& json, int version) override;
    Json Serialize() const override;
    /// The members of one of the flat versions.
    Json SerializeFlat(int version) const;

    // The cache. The flag is the caller's to keep: the icons have their own.
    bool IsCacheLoaded() const override { return Checked(m_isCacheLoaded); }
    void SetIsCacheLoaded(bool loaded) { m_isCacheLoaded = loaded; }
    bool LoadCache(const CachingToolsSet& toolSet) override { return Icon()->LoadCache(toolSet); }
    void StoreCache(const CachingToolsSet& toolSet) override { Icon()->StoreCache(toolSet); }
    void ClearCache(const CachingToolsSet& toolSet) override { Icon()->ClearCache(toolSet); }
    void LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback) override;
    void StoreCacheAsync(const CachingToolsSet& toolSet) override { Icon()->StoreCacheAsync(toolSet); }

protected:
    void DoLoad() override;
    void OnDispose() override;

private:
    /// What nearly every entry leaves empty and no list shows, kept apart: a large school's catalogue is thousands of
    /// entries, and each would otherwise carry room for all of it.
    struct SeldomFields {
        Texts screenShots;
        Texts tags;
        std::vector<AmountInfo> targetMoney;
        std::string noInternetURLMirror;
        std::string iosBundleId;
        std::string windowsProductCode;
        std::string windowsUpgradeCode;
        std::string windowsBuildVersionNext;
    };

    /// The entry's own, or the empty ones of all entries while it has none.
    const SeldomFields& Seldom() const;
    /// Makes them on first use.
    SeldomFields& OwnSeldom();
    /// Reads or writes one of them as `map` does a member; a read makes room for it only when it changes it.
    template <class T, class Map>
    void MapSeldom(const JsonFields& fields, T SeldomFields::*field, const Map& map);

    void MapFlatLayout(const JsonFields& fields);
    void ReadServerLayout(const Json& json);
    void ReadSubjectsExperience(const Json& entries);
    void MapPlatforms(const JsonFields& android, const JsonFields& windows);
    void SetTargets(const std::vector<TargetExperience>& targets);

    void DoOnSubjectsLoaded(IStudySubjects& subjects);
    void RequestTasks(const HttpRequestPtr& request);
    void DoOnTasksPage(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::shared_ptr<IconData> m_icon;
    LocalizedString m_name;
    LocalizedString m_description;
    std::string m_technicalName;

    std::vector<int> m_studySubjects;
    std::optional<SubjectList> m_subjectsCache;
    /// Each subject's target, in the order they came: a few an entry, and thousands of entries.
    struct Target {
        int subject;
        int value;
    };
    std::vector<Target> m_targetExperience;
    mutable std::optional<int> m_totalExperience;
    bool m_infinityExperience = false;
    std::vector<std::shared_ptr<TaskContainer>> m_tasks;

    std::string m_url;
    std::string m_androidBundleId;
    std::optional<std::string> m_androidVersion;
    std::string m_windowsBuildVersion;
    std::unique_ptr<SeldomFields> m_seldom;

    bool m_isCacheLoaded = false;
};

} // namespace orbisk::qel3
