/*
 * Loads the manifest and bundles of one named content manager and then serves assets and file
 * searches from them. ReloadContent drops the old state and starts two tasks: LoadContentAsync
 * fetches the manifest and then the items in turn, while TrackReadyState polls until the file tree
 * and the progress are complete. A manifest is sought at the root, the mirrors, the preferences
 * and the package, in that order. Managers share a registry of names and a table of opened bundles
 * by URL. Failures are reported through events and the log, and a failed item keeps its progress
 * below 1.
 */
#include "assets/external/external_content_manager.h"

#include "assets/bundles/bundle_cache.h"
#include "assets/external/coroutine_with_data.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/identity/uri.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"

#include <QVariantMap>
#include <thread>

namespace orbisk {
namespace {

/// What all managers share: the registry, and the bundles that some manager has downloaded.
struct Managers {
    // An entry can outlive its manager; the QPointer is then null.
    std::map<std::string, QPointer<ExternalContentManager>> byName;
    QPointer<ExternalContentManager> main;
    // Holds URLs. It changes together with alreadyLoadedBundlesURLs: DownloadAndCache adds to both
    // and UnloadBundles removes from both. Bundles read from the package are in neither.
    std::vector<std::string> alreadyLoadedBundles;
    std::map<AssetBundlePtr, std::string> alreadyLoadedBundlesURLs;
};

Managers& Shared()
{
    return Runtime::Get<Managers>();
}

// The link names the running executable. Where it cannot be read, the error code keeps the call
// from throwing and the path is empty.
std::string PackageFilePath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

/// A processor's frequency in MHz, or 0 when the device does not tell.
int ProcessorFrequency()
{
    const auto text = TryReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (!text)
        return 0;
    try {
        // The file gives kHz, so 2400000 becomes 2400. stoll throws for text that is no number or
        // too large, which counts as unknown.
        return static_cast<int>(std::stoll(*text) / 1000);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

ExternalContentManager* ExternalContentManager::Main()
{
    return Shared().main.data();
}

void ExternalContentManager::SetMain(ExternalContentManager* manager)
{
    Shared().main = manager;
}

// An unknown name throws, but a manager that has been destroyed gives null, so callers have to
// check the pointer.
ExternalContentManager* ExternalContentManager::GetECM(const std::string& name)
{
    const auto& byName = Shared().byName;
    const auto found = byName.find(name);
    if (found == byName.end())
        throw KeyNotFoundError("No content manager is named " + name);
    return found->second.data();
}

std::string ExternalContentManager::GetManifestURL(const std::string& root, int version)
{
    return root + BundlesManifest::GetManifestFileName(version);
}

// Gathers the names that limit the manifest's file tree. Items not loaded at once are left out,
// and an item whose alias equals its bundle name adds one entry.
std::vector<std::string> ExternalContentManager::CollectAliases(const std::vector<ItemDataSet>& items)
{
    std::vector<std::string> aliases;
    for (const ItemDataSet& item : items) {
        if (!item.m_loadAsSoonAsPossible)
            continue;
        for (const std::string& each : {item.m_bundleName, item.m_bundleAliasName}) {
            if (std::ranges::find(aliases, each) == aliases.end())
                aliases.push_back(each);
        }
    }
    return aliases;
}

// Serves as the prefix of the manifest's keys in the preferences. It contains the root URL, so a
// manager whose root changes no longer finds the copy stored under the old one.
std::string ExternalContentManager::CompileToUniqueStringPerECMInstance(const std::vector<std::string>& parts) const
{
    std::string text = m_rootURL + m_name;
    for (const std::string& each : parts)
        text += each;
    return text;
}

std::string ExternalContentManager::OfflineManifestPath() const
{
    // Nothing is put between the parts, so the offline folder has to begin and end with "/" for
    // ReadPackaged to accept the path.
    return "jar:file://" + PackageFilePath() + "!/assets" + m_offlineFolderLocalPath +
           BundlesManifest::GetManifestFileName(BundlesManifest::CURRENT_VERSION);
}

std::optional<std::string> ExternalContentManager::ReadPackaged(std::string_view jarPath) const
{
    // The package's assets folder is the content folder that ships beside the executable.
    const std::string prefix = "jar:file://" + PackageFilePath() + "!/assets/";
    // What follows the prefix must stay below the content folder. "mirror/manifest_v2.json" after
    // "!/assets/" is read from that place in the content folder; a path with another prefix gives
    // nothing.
    if (!jarPath.starts_with(prefix) || !IsContainedPath(jarPath.substr(prefix.size())))
        return std::nullopt;
    return TryReadFile(AppPaths::Instance().Content() / jarPath.substr(prefix.size()));
}

float ExternalContentManager::Progress() const
{
    float sum = 0;
    int count = 0;
    for (const ItemDataSet& item : m_items) {
        if (item.m_loadAsSoonAsPossible) {
            sum += item.m_progress;
            ++count;
        }
    }
    // The mean of the items loaded at once: one at 1 and one at 0 give 0.5. With no such item
    // there is nothing to wait for, which counts as complete.
    return count == 0 ? 1.0F : sum / static_cast<float>(count);
}

void ExternalContentManager::SetReady(bool ready)
{
    // OnReady is raised for changes only, so setting the same state twice is silent.
    if (ready == m_ready)
        return;
    m_ready = ready;
    OnReady.Raise();
}

// The keys are those that ItemsFromQml reads; progress is not passed on.
QVariantList ExternalContentManager::ItemsToQml() const
{
    QVariantList items;
    for (const ItemDataSet& item : m_items) {
        items.push_back(QVariantMap{{"bundleName", QString::fromStdString(item.m_bundleName)},
                                    {"alias", QString::fromStdString(item.m_bundleAliasName)},
                                    {"loadAsSoonAsPossible", item.m_loadAsSoonAsPossible},
                                    {"hasOfflineMirror", item.m_hasOfflineMirror},
                                    {"forceOfflineLoading", item.m_forceOfflineLoading}});
    }
    return items;
}

void ExternalContentManager::ItemsFromQml(const QVariantList& items)
{
    // m_itemsHash still holds positions in the old list until ReloadContent rebuilds it.
    m_items.clear();
    for (const QVariant& each : items) {
        const QVariantMap item = each.toMap();
        m_items.push_back(
            {item.value("bundleName").toString().toStdString(), item.value("alias").toString().toStdString(),
             item.value("loadAsSoonAsPossible", true).toBool(), item.value("hasOfflineMirror", false).toBool(),
             item.value("forceOfflineLoading", false).toBool()});
    }
}

void ExternalContentManager::ReadRootsFromSettings()
{
    // A root or mirror list in the settings replaces the configured one; a missing entry leaves it
    // alone.
    const Settings& settings = Settings::Instance();
    if (auto root = settings.Find<std::string>("content." + m_name + ".root"))
        m_rootURL = std::move(*root);
    if (auto mirrors = settings.Find<std::vector<std::string>>("content." + m_name + ".mirrors"))
        m_rootURLMirrors = std::move(*mirrors);
}

void ExternalContentManager::OnCreate()
{
    // A living manager of the same name wins and this object goes. It is never registered, so
    // Start loads nothing for it.
    if (Shared().byName.contains(m_name) && Shared().byName.at(m_name)) {
        Object().Destroy();
        return;
    }
    // The roots come before ClearCache, because the key prefix of the stored manifest contains the
    // root URL.
    ReadRootsFromSettings();
    RegisterManager();
    if (m_clearCacheOnAwake)
        ClearCache();
    // The application has one scene for its whole run; `m_dontDestroyOnLoad` asks for nothing more.
}

void ExternalContentManager::RegisterManager()
{
    if (m_isMain)
        SetMain(this);
    // A manager without a name cannot be found through GetECM, yet it still counts as registered
    // and loads its content.
    if (!m_name.empty() && !Shared().byName.contains(m_name))
        Shared().byName.emplace(m_name, this);
    m_isRegistered = true;
}

void ExternalContentManager::Start()
{
    if (m_isRegistered)
        ReloadContent();
}

void ExternalContentManager::ReloadContent()
{
    UnloadBundles();
    m_contentLoad.Stop();
    // The tracker would take progress left over from the previous load for a finished one, so this
    // comes before it starts.
    ResetProgress();
    if (!PrepareItemsHashTable())
        return;
    m_readyTracker.Stop();
    // Started before the load, because LoadContentAsync stops the tracker when there is no
    // manifest.
    m_readyTracker = StartTask(TrackReadyState());
    m_contentLoad = StartTask(LoadContentAsync());
}

bool ExternalContentManager::PrepareItemsHashTable()
{
    m_itemsHash.clear();
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        // Aliases must be unique, and two items with an empty alias clash as well. Nothing is
        // loaded then.
        if (!m_itemsHash.emplace(m_items[index].m_bundleAliasName, index).second) {
            LogError("ECM " + m_name + ": the alias " + m_items[index].m_bundleAliasName + " is used twice");
            return false;
        }
    }
    return true;
}

void ExternalContentManager::UnloadBundles()
{
    Managers& shared = Shared();
    for (const auto& [name, bundle] : m_bundles) {
        // A bundle from the package has no URL here and is just dropped from m_bundles.
        if (const auto url = shared.alreadyLoadedBundlesURLs.find(bundle);
            url != shared.alreadyLoadedBundlesURLs.end()) {
            // The URL is erased from the list first, as erasing the map entry ends the iterator
            // that holds it.
            std::erase(shared.alreadyLoadedBundles, url->second);
            shared.alreadyLoadedBundlesURLs.erase(url);
        }
    }
    m_bundles.clear();
}

void ExternalContentManager::ResetProgress()
{
    for (ItemDataSet& item : m_items)
        item.m_progress = 0;
}

void ExternalContentManager::LogLoading(std::string_view text) const
{
    if (m_logLoading)
        LogInfo("ECM " + m_name + std::string(text));
}

Task ExternalContentManager::LoadContentAsync()
{
    co_await LoadManifest();
    if (Manifest())
        co_await LoadBundles();
    else
        m_readyTracker.Stop();
    const auto& manifest = Manifest();
    // Worked out afresh, because LoadBundles also returns normally when some bundles failed.
    const bool complete = manifest && manifest->FileSystemReady && Progress() >= 1;
    // Emptied before the event, so that a handler may call ReloadContent without stopping the task
    // that is still raising it.
    m_contentLoad = {};
    OnBundlesLoadComplete.Raise(complete);
}

// Leaves the body in `text` on success. A refused URL leaves `text` untouched, so callers reset it
// before they use it again.
Task ExternalContentManager::Fetch(std::string url, float timeout, std::shared_ptr<std::optional<std::string>> text)
{
    const auto uri = Uri::TryParse(url);
    if (!uri || uri->Scheme() != "https") {
        LogError("ECM " + m_name + ": refused to ask for content other than over HTTPS: " + url);
        co_return;
    }
    // Shared with the callback, which must not refer to locals of a task that may have ended.
    auto done = std::make_shared<bool>(false);
    auto request = Make<HttpRequest>(*uri);
    request->OnFinished.Add(Callback<const HttpRequestPtr&, const HttpResponsePtr&>::Unowned(
        [text, done](const HttpRequestPtr&, const HttpResponsePtr& response) {
            // A 304 answer is left out, since it carries no body to read a manifest from.
            if (IsSuccess(response) && response->StatusCode() != HTTP_NOT_MODIFIED)
                *text = response->Text();
            *done = true;
        }));
    request->Send();
    // Unscaled, so that a paused game does not hold the request.
    double left = timeout;
    while (!*done && left > 0) {
        co_await NextFrame();
        left -= MainLoop::Instance().UnscaledDeltaTime().count();
    }
    // The flag decides and not the time left, so an answer that arrives in the frame of the
    // timeout still counts.
    if (!*done) {
        text->reset();
        request->Dispose();
    }
}

Task ExternalContentManager::PrepareManifest(std::string text)
{
    // The outcome is passed through m_prepared. Clearing it first keeps a failed reading from
    // returning the manifest of an earlier attempt.
    m_prepared = nullptr;
    const auto targets = CollectAliases(m_items);
    if (m_asyncManifestPreparing) {
        LogLoading(" : async manifest preparing");
        const int frequency = ProcessorFrequency();
        // The number of paths between pauses grows with the processor: 2400 MHz gives 120, and an
        // unknown frequency gives 80.
        const int budget = frequency > 0 ? frequency / 20 : 80;
        Behaviour* caller = this;
        CoroutineWithData reading(*this, [text, targets, caller, budget](auto result) {
            return BundlesManifest::DeserializeAsync(text, targets, caller, budget, std::move(result));
        });
        co_await reading.Coroutine();
        // The pointer form of any_cast gives null for an empty result instead of throwing, so
        // m_prepared stays null.
        if (const auto* manifest = std::any_cast<std::shared_ptr<BundlesManifest>>(&reading.Result()))
            m_prepared = *manifest;
    } else {
        LogLoading(" : sync manifest preparing");
        Guarded("ECM " + m_name + ": reading the manifest",
                [&] { m_prepared = BundlesManifest::Deserialize(text, targets); });
    }
    if (!m_prepared)
        LogError("ECM " + m_name + ": the manifest cannot be read");
}

Task ExternalContentManager::LoadManifest()
{
    LogLoading(" : manifest loading started");
    auto text = std::make_shared<std::optional<std::string>>();
    co_await Fetch(ManifestURL(), m_onlienManifestLoadingTimeout, text);
    std::shared_ptr<BundlesManifest> manifest;
    if (*text) {
        co_await PrepareManifest(**text);
        manifest = m_prepared;
    }
    // A text that cannot be read counts as no answer, so that it never replaces the good copy in the preferences.
    if (!manifest) {
        OnManifestLoadingError.Raise();
        LogLoading(" : online manifest loading error");
        LogLoading(" : online manifest loading from mirrors");
        for (const std::string& mirror : m_rootURLMirrors) {
            // Fetch may leave the text alone, and an unreadable one from the previous address must
            // not be taken for this mirror's answer.
            text->reset();
            co_await Fetch(GetManifestURL(mirror, m_manifestVersion), m_mirrorManifestLoadingTimeout, text);
            if (!*text)
                continue;
            co_await PrepareManifest(**text);
            if ((manifest = m_prepared)) {
                LogLoading(" : online manifest loaded from mirror " + mirror);
                break;
            }
        }
    }
    // Decides which member receives the manifest. A copy from the preferences counts as online,
    // and only one from the package as offline.
    bool isPackaged = false;
    const std::string prefix = CompileToUniqueStringPerECMInstance();
    if (!manifest) {
        LogLoading(" : manifest loading from mirrors error");
        // The count key tells whether there is a copy at all, as Load would give an empty text
        // without one.
        if (ManifestCache::Exists(prefix)) {
            LogLoading(" : manifest loading from player prefs");
            *text = ManifestCache::Load(prefix);
            co_await PrepareManifest(**text);
            manifest = m_prepared;
        } else {
            OnManifestReadingFromCacheError.Raise();
        }
    }
    if (!manifest) {
        LogLoading(" : offline manifest loading");
        isPackaged = true;
        *text = ReadPackaged(OfflineManifestPath());
        if (!*text || (*text)->empty()) {
            OnManifestOfflineReadingError.Raise();
            LogLoading(" : offline manifest loading error");
        } else {
            co_await PrepareManifest(**text);
            manifest = m_prepared;
        }
    }
    LogLoading(" : saving manifest to player prefs");
    if (!manifest) {
        LogLoading(" : manifest not loaded");
        co_return;
    }
    // At this point `text` is the very text that `manifest` was read from. A packaged manifest is
    // stored too, so the next load finds it in the preferences before it turns to the package.
    ManifestCache::Store(prefix, **text);
    (isPackaged ? m_manifestOffline : m_manifestOnline) = manifest;
    LogLoading(" : manifest loading done");
}

Task ExternalContentManager::LoadBundles()
{
    // One item at a time, passed by position, since the list may change while a load waits.
    for (std::size_t index = 0; index < m_items.size(); ++index)
        co_await LoadSingleBundleItem(index);
}

Task ExternalContentManager::LoadSingleBundleItem(std::size_t index)
{
    // A copy, because m_items may be replaced during the waits below.
    const ItemDataSet item = m_items.at(index);
    if (!item.m_loadAsSoonAsPossible)
        co_return;
    LogLoading(" : start loading bundle alias " + item.m_bundleAliasName);
    const BundleRecord record = Manifest()->FindBundleByName(item.m_bundleName, GetPlatform());
    // The name comes from the manifest and becomes part of a URL and of a file path, so it has to
    // stay below the root.
    if (!record || !IsContainedPath(record->BundleName())) {
        LogError("ECM " + m_name + ": the manifest has no usable record of the bundle " + item.m_bundleName);
        OnBundleLoadingError.Raise(item.m_bundleName);
        co_return;
    }
    const std::string url = m_rootURL + record->BundleName();
    const int version = record->Version();
    if (m_bundles.contains(item.m_bundleName)) {
        m_items[index].m_progress = 1;
        co_return;
    }
    // With no cached copy of this version, the packaged one is shown first. The download then runs
    // as a task of its own that nobody waits for, so the next item does not have to wait for the
    // network; once done, it replaces the packaged bundle.
    if (item.m_forceOfflineLoading && !BundleCache::Instance().Contains(url, std::to_string(version))) {
        LogLoading(" : force offline loading of bundle " + item.m_bundleName);
        co_await LoadBundleOffline(record->BundleName(), item.m_bundleName, index);
        StartTask(DownloadAndCache(url, version, item.m_bundleName, index, -1));
        co_return;
    }
    co_await DownloadAndCache(url, version, item.m_bundleName, index, -1);
    // DownloadAndCache returns nothing, so a name still absent from m_bundles is the sign that the
    // root and all mirrors failed.
    if (!m_bundles.contains(item.m_bundleName) && item.m_hasOfflineMirror)
        co_await LoadBundleOffline(record->BundleName(), item.m_bundleName, index);
}

// Tries one address and, when that fails, calls itself for the next mirror. An index of -1 stands
// for the root URL, and 0 and above for positions in m_rootURLMirrors.
Task ExternalContentManager::DownloadAndCache(std::string url, int version, std::string name, std::size_t index,
                                              int mirrorIndex)
{
    BundleCache& cache = BundleCache::Instance();
    while (!cache.IsReady())
        co_await NextFrame();
    LogLoading(" : online loading of bundle " + name);
    // The cast matters: compared with an unsigned size, -1 would become a huge number and end the
    // first attempt.
    if (mirrorIndex >= static_cast<int>(m_rootURLMirrors.size()))
        co_return;
    const std::string versionKey = std::to_string(version);
    if (cache.Contains(url, versionKey) && m_bundles.contains(name)) {
        m_items.at(index).m_progress = 1;
        co_return;
    }
    auto fetch = std::make_shared<BundleFetch>();
    co_await BundleCache::Fetch(url, versionKey, fetch);
    AssetBundlePtr bundle;
    if (fetch->bytes) {
        // If the bytes cannot be opened, `bundle` stays null and the code goes on to the next
        // mirror, as after a failed download.
        Guarded("ECM " + m_name + ": opening the bundle " + name,
                [&] { bundle = std::make_shared<AssetBundle>(BundleArchive::Read(*fetch->bytes)); });
    }
    Managers& shared = Shared();
    if (bundle) {
        if (std::ranges::find(shared.alreadyLoadedBundles, url) != shared.alreadyLoadedBundles.end()) {
            // Another manager has it: share that copy rather than hold a second.
            for (const auto& [loaded, address] : shared.alreadyLoadedBundlesURLs) {
                if (address == url)
                    m_bundles[name] = loaded;
            }
            // RegisterLoadedBundle is not called for a shared copy, so the progress is set here.
            m_items.at(index).m_progress = 1;
            co_return;
        }
        // Both tables are filled together, so that UnloadBundles can get from the bundle back to
        // its URL.
        shared.alreadyLoadedBundles.push_back(url);
        shared.alreadyLoadedBundlesURLs.emplace(bundle, url);
        RegisterLoadedBundle(name, bundle, index);
        co_return;
    }
    if (!fetch->error.empty())
        LogError("ECM " + m_name + ": " + fetch->error);
    // Raised for each address that fails, so a handler may hear of the same bundle several times
    // before a mirror succeeds.
    OnBundleLoadingError.Raise(name);
    LogLoading(" : online loading of bundle " + name + " error");
    ++mirrorIndex;
    if (mirrorIndex >= static_cast<int>(m_rootURLMirrors.size()))
        co_return;
    LogLoading(" : online loading of bundle " + name + " from mirror " + std::to_string(mirrorIndex));
    // The address that just failed began with the root for mirror 0, and with the mirror before it
    // otherwise. Cutting that many characters leaves, for instance, "android/props.kiln3d", which
    // is put after the new mirror. The minimum keeps substr from throwing when the URL is shorter.
    const std::string& previous = mirrorIndex == 0 ? m_rootURL : m_rootURLMirrors[mirrorIndex - 1];
    const std::string next = m_rootURLMirrors[mirrorIndex] + url.substr(std::min(previous.size(), url.size()));
    co_await DownloadAndCache(next, version, name, index, mirrorIndex);
}

// `bundleName` is the path below the offline folder, and `name` the key in m_bundles. The shared
// tables are not touched, so each manager holds its own packaged copy.
Task ExternalContentManager::LoadBundleOffline(std::string bundleName, std::string name, std::size_t index)
{
    OnOfflineBundleLoadingStart.Raise(name);
    const auto text =
        ReadPackaged("jar:file://" + PackageFilePath() + "!/assets" + m_offlineFolderLocalPath + bundleName);
    co_await NextFrame();
    AssetBundlePtr bundle;
    if (text) {
        Guarded("ECM " + m_name + ": opening the packaged bundle " + name,
                [&] { bundle = std::make_shared<AssetBundle>(BundleArchive::Read(*text)); });
    }
    if (!bundle) {
        LogError("ECM " + m_name + ": the package has no usable copy of the bundle " + name);
        // The progress stays as it was, so the manager does not become ready unless a download
        // still succeeds.
        co_return;
    }
    RegisterLoadedBundle(name, bundle, index);
}

void ExternalContentManager::RegisterLoadedBundle(const std::string& name, const AssetBundlePtr& bundle,
                                                  std::size_t index)
{
    LogLoading(" : registeration of loaded bundle " + name);
    m_bundles[name] = bundle;
    // Set before the test, so that the last item raises the event. The exact comparison works
    // because n items at 1 give n / n. The event comes again when a download replaces a packaged
    // bundle.
    m_items.at(index).m_progress = 1;
    if (Progress() == 1.0F)
        OnAllBundlesLoaded.Raise();
}

Task ExternalContentManager::TrackReadyState()
{
    // Going to false first makes the later change to true raise OnReady on a reload as well.
    SetReady(false);
    while (true) {
        // Asked for anew in each round, since LoadManifest sets the manifest while this task
        // waits.
        const auto& manifest = Manifest();
        if (manifest && manifest->FileSystemReady && Progress() >= 1)
            break;
        co_await NextFrame();
    }
    co_await NextFrame();
    SetReady(true);
}

AssetPtr ExternalContentManager::Load(const std::string& path)
{
    // "props/ui/icon.png" splits into the bundle "props" and the inner path "ui/icon.png". The
    // first segment has to be the bundle's file name, as the manifest knows no aliases.
    const auto slash = path.find('/');
    const std::string bundleName = path.substr(0, slash);
    const std::string inner = slash == std::string::npos ? std::string() : TrimStart(path.substr(slash + 1), "/");
    const auto& manifest = Manifest();
    if (!manifest)
        return nullptr;
    const auto set =
        std::ranges::find_if(manifest->BundlesByPlatform, [](const auto& each) { return each.first == GetPlatform(); });
    if (set == manifest->BundlesByPlatform.end())
        return nullptr;
    const BundleRecord record = set->second[bundleName];
    const std::string* id = record ? record->Content().Find(inner) : nullptr;
    // The path only yields the id; the asset itself comes from the opened bundle, so a path known
    // to the manifest still gives null while its bundle is not loaded.
    return id ? LoadByHash(bundleName, *id) : nullptr;
}

AssetPtr ExternalContentManager::LoadByHash(const std::string& bundle, const std::string& id)
{
    std::string name = bundle;
    // `bundle` may also be an alias, but a loaded bundle of that name comes first.
    if (!m_bundles.contains(name)) {
        if (const auto item = m_itemsHash.find(bundle); item != m_itemsHash.end())
            name = m_items.at(item->second).m_bundleName;
    }
    const auto loaded = m_bundles.find(name);
    if (loaded == m_bundles.end() || !loaded->second) {
        LogError("ECM " + m_name + ": the bundle " + bundle + " is not loaded");
        return nullptr;
    }
    AssetPtr asset = loaded->second->LoadAsset(id);
    // An id is 40 hexadecimal digits and then the file name, so the rest becomes the asset's name.
    // Ids taken from a version-0 document may be shorter and leave the name alone.
    if (asset && id.size() >= 40)
        asset->SetName(id.substr(40));
    return asset;
}

std::optional<std::vector<std::string>> ExternalContentManager::FindFiles(const std::string& localRootPath,
                                                                          const std::string& fileName,
                                                                          const std::string& extension)
{
    const auto slash = localRootPath.find('/');
    const std::string alias = localRootPath.substr(0, slash);
    const std::string folder =
        slash == std::string::npos ? std::string() : TrimStart(localRootPath.substr(slash + 1), "/");
    const auto& manifest = Manifest();
    if (!manifest)
        return std::nullopt;
    std::vector<std::string> found;
    for (const ItemDataSet& item : m_items) {
        // Items that have not finished loading are passed over, although the tree may already hold
        // their paths.
        if (item.m_bundleAliasName != alias || item.m_progress < 1)
            continue;
        // Branches carry bundle names and not aliases: with the alias "p" for "props", "p/ui" is
        // searched as "props/ui".
        const std::string root = folder.empty() ? item.m_bundleName : item.m_bundleName + "/" + folder;
        if (auto files = manifest->FileSystem().FindFiles(root, fileName, extension))
            found.insert(found.end(), files->begin(), files->end());
    }
    // No match is reported as no value, never as an empty list.
    if (found.empty())
        return std::nullopt;
    return found;
}

void ExternalContentManager::ClearCache()
{
    LogLoading(" : cache cleaning");
    // The bundle cache is common to all managers, so their bundles go too; only the manifest copy
    // is this manager's own.
    BundleCache::Instance().Clear();
    ManifestCache::Clear(CompileToUniqueStringPerECMInstance());
}

} // namespace orbisk
