#pragma once

#include "assets/bundles/asset_bundle.h"
#include "assets/external/bundles_manifest.h"
#include "platform/errors.h"
#include "platform/runtime/event.h"
#include "scene/objects/component.h"

#include <QPointer>
#include <QVariantList>

namespace orbisk {

struct BundleFetch;
class ExternalContentManager;

/// One bundle that a content manager loads.
struct ItemDataSet {
    /// The bundle's file name without extension, by which its manifest record is found.
    std::string m_bundleName;
    /// The first segment of `FindFiles`, and another name for the bundle in `LoadByHash`. Unique within a manager.
    std::string m_bundleAliasName;
    /// Loaded at start; an item without it is never loaded and does not count in `Progress`.
    bool m_loadAsSoonAsPossible = true;
    /// The package holds a copy, used when every download failed.
    bool m_hasOfflineMirror = false;
    /// Without a kept download, the packaged copy is loaded first and the download goes on behind it.
    bool m_forceOfflineLoading = false;
    float m_progress = 0;

    std::string ToString() const { return m_bundleAliasName; }
};

/// Makes a set of bundles that are published outside the application, under one content root with mirrors,
/// available by virtual path: the bundle's name, "/", and the asset's path inside it.
///
/// At start it loads the manifest from the root, from each mirror, from the copy of the last good one kept in the
/// preferences, or from the packaged copy; then it loads each item's bundle in turn, from the root, then the mirrors,
/// then the package when the item has a copy there. Bundles are data only; addresses are HTTPS, and the root and the
/// mirrors come from the settings "content.<name>.root" and "content.<name>.mirrors", or else from the scene.
///
/// Managers register by name for the life of the runtime scope; `Main` is the last main one. Main thread only; its
/// tasks run on its own object.
class ExternalContentManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList m_items READ ItemsToQml WRITE ItemsFromQml)

public:
    static constexpr char OFFLINE_BUNDLES_FOLDER[] = "/external_content_cache/";

    AUTHORED_TEXT(m_rootURL)
    AUTHORED_TEXTS(m_rootURLMirrors)
    AUTHORED(bool, m_isMain, true)
    AUTHORED_TEXT(m_name, "main")
    AUTHORED(bool, m_dontDestroyOnLoad, true)
    AUTHORED(int, m_manifestVersion, 2)
    AUTHORED(bool, m_asyncManifestPreparing, false)
    AUTHORED(float, m_onlienManifestLoadingTimeout, 10)
    AUTHORED(float, m_mirrorManifestLoadingTimeout, 10)
    AUTHORED(bool, m_clearCacheOnAwake, false)
    AUTHORED(bool, m_logLoading, false)

    Event<const std::string&> OnOfflineBundleLoadingStart;
    Event<> OnManifestLoadingError;
    Event<> OnManifestReadingFromCacheError;
    Event<> OnManifestOfflineReadingError;
    Event<> OnAllBundlesLoaded;
    Event<const std::string&> OnBundleLoadingError;
    /// Raised at every change of `Ready`, to false as well as to true.
    Event<> OnReady;
    Event<bool> OnBundlesLoadComplete;

    std::string OfflineFolderLocalPath() const { return m_offlineFolderLocalPath; }
    const std::string& RootURL() const { return m_rootURL; }
    std::vector<ItemDataSet>& Items() { return m_items; }
    void SetItems(std::vector<ItemDataSet> items) { m_items = std::move(items); }
    const std::string& Name() const { return m_name; }
    std::string ManifestURL() const { return GetManifestURL(m_rootURL, m_manifestVersion); }
    const std::shared_ptr<BundlesManifest>& ManifestOnline() const { return m_manifestOnline; }
    const std::shared_ptr<BundlesManifest>& ManifestOffline() const { return m_manifestOffline; }
    const std::shared_ptr<BundlesManifest>& Manifest() const
    {
        return m_manifestOnline ? m_manifestOnline : m_manifestOffline;
    }
    /// Always of the current version, whatever `m_manifestVersion` asks of the network.
    std::string OfflineManifestPath() const;
    /// The mean progress of the items loaded at start; 1 without any.
    float Progress() const;
    bool Ready() const { return m_ready; }
    void SetReady(bool ready);

    static ExternalContentManager* Main();
    static void SetMain(ExternalContentManager* manager);
    /// Throws KeyNotFoundError for a name that no manager registered; null once that manager is gone.
    static ExternalContentManager* GetECM(const std::string& name);
    static std::string GetManifestURL(const std::string& root, int version);
    /// The bundle name and then the alias of each item loaded at start, each once.
    static std::vector<std::string> CollectAliases(const std::vector<ItemDataSet>& items);
    static std::string GetPlatform() { return BundlesManifest::PLATFORM_ANDROID; }
    /// The root URL, the name and `parts`, joined without separator: the prefix of this manager's preferences.
    std::string CompileToUniqueStringPerECMInstance(const std::vector<std::string>& parts = {}) const;

    void ReloadContent();
    /// The asset at a virtual path, or null.
    AssetPtr Load(const std::string& path);
    /// Throws InvalidCastError for an asset of another type.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& path)
    {
        return Cast<T>(Load(path));
    }
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& path, std::shared_ptr<T> fallback)
    {
        auto found = Load<T>(path);
        return found ? found : fallback;
    }
    /// The asset stored under `id` in a loaded bundle, named by its bundle name or an item's alias; null, and
    /// logged, for a bundle that is not loaded.
    AssetPtr LoadByHash(const std::string& bundle, const std::string& id);
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> LoadByHash(const std::string& bundle, const std::string& id)
    {
        return Cast<T>(LoadByHash(bundle, id));
    }
    /// Virtual paths below an item's alias and a folder; null when nothing is found or the item is not loaded yet.
    std::optional<std::vector<std::string>> FindFiles(const std::string& localRootPath, const std::string& fileName,
                                                      const std::string& extension);
    /// Downloads of every manager, and this manager's kept manifest.
    void ClearCache();
    /// Bundles hold no materials: there is nothing to bind again. Kept so that scenes may call it.
    void ReinitMaterials() {}
    void AddMirror(std::string url) { m_rootURLMirrors.push_back(std::move(url)); }
    std::vector<std::string> GetRootUrlMirrorsCloneAsList() const { return m_rootURLMirrors; }

protected:
    void OnCreate() override;
    void Start() override;

private:
    template <class T>
    static std::shared_ptr<T> Cast(const AssetPtr& asset)
    {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed)
            throw InvalidCastError("The asset " + asset->Name() + " is of another type");
        return typed;
    }

    QVariantList ItemsToQml() const;
    void ItemsFromQml(const QVariantList& items);

    void RegisterManager();
    bool PrepareItemsHashTable();
    void UnloadBundles();
    void ResetProgress();
    void ReadRootsFromSettings();
    Task LoadContentAsync();
    Task LoadManifest();
    /// Leaves a manifest in `m_prepared`, or null when the text cannot be read.
    Task PrepareManifest(std::string text);
    Task LoadBundles();
    Task LoadSingleBundleItem(std::size_t index);
    Task DownloadAndCache(std::string url, int version, std::string name, std::size_t index, int mirrorIndex);
    Task LoadBundleOffline(std::string bundleName, std::string name, std::size_t index);
    Task TrackReadyState();
    Task Fetch(std::string url, float timeout, std::shared_ptr<std::optional<std::string>> text);
    void RegisterLoadedBundle(const std::string& name, const AssetBundlePtr& bundle, std::size_t index);
    void LogLoading(std::string_view text) const;
    std::optional<std::string> ReadPackaged(std::string_view jarPath) const;

    std::vector<ItemDataSet> m_items;
    std::string m_offlineFolderLocalPath = OFFLINE_BUNDLES_FOLDER;
    TaskHandle m_readyTracker;
    TaskHandle m_contentLoad;
    std::shared_ptr<BundlesManifest> m_manifestOnline;
    std::shared_ptr<BundlesManifest> m_manifestOffline;
    std::shared_ptr<BundlesManifest> m_prepared;
    std::map<std::string, AssetBundlePtr> m_bundles;
    std::map<std::string, std::size_t> m_itemsHash;
    bool m_ready = false;
    bool m_isRegistered = false;
};

} // namespace orbisk
