/*
 * Delivers an asset by loading the bundle of the same name and passing the asset to the request's
 * callback. A request goes from Provide to GetAssetByNameRoutine, which has the bundle loaded by
 * download or from the package; both ways also load the bundle's dependencies, which pass through
 * the same routine again. The bundle routines return no result: whether they succeeded is read
 * from LoadedBundles afterwards. Other tasks run during each wait, so the code looks again at what
 * is loaded after waiting.
 */
#include "assets/provider/assets_provider.h"

#include "assets/bundles/asset_bundle.h"
#include "assets/bundles/bundle_cache.h"
#include "assets/provider/bundled_assets_loader.h"
#include "core/service/auth.h"
#include "core/service/selected_server.h"
#include "data/catalogue/apps/application_manifest.h"
#include "platform/log.h"
#include "platform/runtime/clock.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/text/type_name.h"
#include "platform/text/unicode.h"

namespace orbisk {
namespace {

// False as well when either service does not exist or no server is selected, in which case the
// bundle list is not queried.
bool IsServerReachable()
{
    const auto server = Runtime::Find<qel3::ISelectedServer>();
    const auto auth = Runtime::Find<qel3::IAuth>();
    return server && !server->SelectedServerIdentity().empty() && auth && auth->IsServerReachable();
}

/// A bundle name from outside becomes a file name in the package: it must be one plain segment.
bool IsBundleName(std::string_view name)
{
    // The name is joined to a folder path later, so "a/b" is refused here even though it may stay
    // inside the package.
    return IsContainedPath(name) && name.find('/') == std::string_view::npos;
}

} // namespace

void AssetsProvider::OnCreate()
{
    if (Instance()) {
        LogError("There is more then one instance of AssetsProvider, please destroy one of them.");
        // This returns before m_isRegistered is set, so the destruction of a surplus provider
        // leaves the registered one in place.
        SetEnabled(false);
        return;
    }
    LogInfo(std::string("Asset Providers starts. ApplicationManifest.IsDebugBuild: ") +
            (qel3::ApplicationManifest::IsDebugBuild() ? "True" : "False"));
    SetInstance(this);
    m_isRegistered = true;
    if (IsDontDestroyOnLoad)
        EnableDontDestroyOnLoad();
}

void AssetsProvider::OnDestroy()
{
    if (m_isRegistered && Instance() == this)
        SetInstance(nullptr);
}

void AssetsProvider::EnableDontDestroyOnLoad()
{
    // The application has one scene for its whole run, so what persists is simply what is never destroyed.
    m_persists = true;
}

std::string AssetsProvider::BundlesResourcesFolderName() const
{
    return ToLower(m_bundlesResourcesFolderName);
}

std::string AssetsProvider::StandaloneWindowsBundlesFolder() const
{
    return ToLower(m_standaloneWindowsBundlesFolder);
}

std::string AssetsProvider::AndroidBundlesFolderName() const
{
    return ToLower(m_androidBundlesFolderName);
}

std::string AssetsProvider::GetPlatformFolderName() const
{
#ifdef __ANDROID__
    return AndroidBundlesFolderName();
#else
    return StandaloneWindowsBundlesFolder();
#endif
}

std::filesystem::path AssetsProvider::PackagedBundlesFolder() const
{
    // With the default names this gives bundles_storage/bundles/standalonewindows below the
    // content folder. The parts are in lower case, which matters on a file system that tells case
    // apart.
    return AppPaths::Instance().Content() / BundlesResourcesFolderName() / GetPlatformFolderName();
}

void AssetsProvider::DebugLog(std::string_view text) const
{
    if (qel3::ApplicationManifest::IsDebugBuild())
        LogInfo(fmt::format("{} at {:.3f}", text, Clock::Instance().Elapsed().count()));
}

// Both refusals call the failure callback before this returns, and the empty handle tells the
// caller that no task was started.
TaskHandle AssetsProvider::Provide(Request request)
{
    if (request.name.empty()) {
        LogError("ArgumentException: Name cannot be null or empty!");
        request.fail(request.name);
        return {};
    }
    // GetAssetByName leaves succeed empty when it was given an empty success callback.
    if (!request.succeed) {
        LogError("ArgumentNullException: successCallback: Error loading '" + request.name +
                 "'. Success delegate cannot be null!");
        request.fail(request.name);
        return {};
    }
    // The request is moved into the routine, whose own copy has to last over the frames it waits.
    return StartTask(GetAssetByNameRoutine(std::move(request)));
}

Task AssetsProvider::GetAssetByNameRoutine(Request request)
{
    DebugLog("Getting asset '" + request.name + "'");
    if (auto bundle = LoadedBundles::Instance().Find(request.name)) {
        // With the bundle loaded and the asset cached there is no wait, so the callback runs at
        // once. A cached asset of another type gives null here and goes on to LoadAssetFromBundle.
        if (AssetPtr cached = GetCachedAsset(request)) {
            request.succeed(cached);
            co_return;
        }
        co_await LoadAssetFromBundle(std::move(bundle), std::move(request));
        co_return;
    }
    // The name is copied, since the request is still needed below. The set of dependents starts
    // empty because no bundle waits for this one.
    co_await GetAssetBundleByNameRoutine(request.name, {});
    if (auto bundle = LoadedBundles::Instance().Find(request.name)) {
        co_await LoadAssetFromBundle(std::move(bundle), std::move(request));
        co_return;
    }
    LogError("ArgumentNullException: Failed to load bundle " + request.name + "!");
    request.fail(request.name);
}

// Holding the shared pointer keeps the bundle alive during the wait below.
Task AssetsProvider::LoadAssetFromBundle(std::shared_ptr<AssetBundle> bundle, Request request)
{
    if (!bundle) {
        LogError("ArgumentNullException: Failed to load bundle " + request.name + "!");
        LogError("ArgumentNullException: AssetBundle '" + request.name + "' is not loaded.");
        request.fail(request.name);
        co_return;
    }
    AssetPtr asset = GetCachedAsset(request);
    if (!asset) {
        DebugLog("Loading asset '" + request.name + "' from bundle '" + bundle->Name() + "'");
        co_await NextFrame();
        // Another request for the same asset may have cached it during that frame, so the cache is
        // asked again before the bundle.
        asset = GetCachedAsset(request);
        if (!asset) {
            asset = bundle->LoadAsset(request.name);
            // The type is checked before the asset is cached, so a request for the wrong type
            // fails and adds nothing to m_loadedAssets.
            if (asset && !request.accepts(*asset)) {
                LogError("InvalidCastException: Could not convert asset '" + request.name + "' to type " +
                         TypeName(*request.type));
                asset = nullptr;
            }
            if (!asset) {
                LogError("FileNotFoundException: Fail to find asset with name '" + request.name + "'");
                request.fail(request.name);
                co_return;
            }
            // The cache is searched by name but this compares the objects themselves, so one
            // object does not enter the list twice even if its own name differs from the requested
            // one.
            if (std::ranges::find(m_loadedAssets, asset) == m_loadedAssets.end())
                m_loadedAssets.push_back(asset);
        }
    }
    request.succeed(asset);
}

// Names are compared with their case, and the first asset of that name settles the result: it is
// returned if it has the requested type, otherwise the result is null.
AssetPtr AssetsProvider::GetCachedAsset(const Request& request) const
{
    for (const AssetPtr& asset : m_loadedAssets) {
        if (asset->Name() != request.name)
            continue;
        if (request.accepts(*asset))
            return asset;
        LogError("InvalidCastException: Could not convert asset '" + asset->Name() + "' to type " +
                 TypeName(*request.type));
        return nullptr;
    }
    return nullptr;
}

Task AssetsProvider::GetAssetBundleByNameRoutine(std::string name, Dependents dependents)
{
    // If a needs b and b needs a, the set grows from {a} to {a, b} and the second a ends the
    // chain. The set is passed by value, so two branches that share a dependency do not see each
    // other's names and are not taken for a cycle.
    if (!dependents.insert(ToLower(name)).second) {
        LogError("AssetBundle '" + name + "' depends on itself through its dependencies");
        co_return;
    }
    BundleCache& cache = BundleCache::Instance();
    if (!cache.IsValid()) {
        LogWarning("Global cache is not valid! Clearing global cache.");
        cache.Clear();
    }
    while (!cache.IsReady())
        co_await NextFrame();
    LoadedBundles& loaded = LoadedBundles::Instance();
    // The bundle may have been loaded while this task waited for the cache.
    if (loaded.Find(name))
        co_return;

    BundledAssetsLoader& list = BundledAssetsLoader::Instance();
    if (IsServerReachable() && !list.BundlesListLoaded) {
        // The query goes on in request callbacks after this task has ended, so the loop watches
        // the loader's flags instead of awaiting the task. If a query is already running, no
        // second one is sent and the loop waits for the first.
        StartTask(list.LoadUpdatedBundlesList());
        while (!list.BundlesListLoaded && !list.BundlesLoadedFailed)
            co_await NextFrame();
    }
    if (!list.BundlesListLoaded)
        list.LoadBundlesListFromDisk();
    if (loaded.Find(name))
        co_return;

    if (const AssetBundleUpdateInfo* info = list.GetAssetBundleUpdateInfo(name)) {
        DebugLog("AssetBundle '" + name + "' needs to be updated.");
        // The entry is copied into the routine's parameter, because the pointer leads into a list
        // that can change while the download runs.
        co_await LoadAssetBundleFromExternalSource(*info, std::move(dependents));
    } else {
        DebugLog("AssetBundle '" + name + "' dose not need to be updated.");
        co_await GetLocalAssetBundleByName(std::move(name), std::move(dependents));
    }
}

Task AssetsProvider::LoadAssetBundleFromExternalSource(AssetBundleUpdateInfo info, Dependents dependents)
{
    const auto sameAddress = [&](const auto& each) { return each.first == info.Uri && !each.second->done; };
    // Waits while a download from the same address is running. The search starts afresh after each
    // frame, since a download added meanwhile can move the vector's elements and invalidate the
    // iterator.
    for (auto pending = std::ranges::find_if(m_externalAssetBundleRequests, sameAddress);
         pending != m_externalAssetBundleRequests.end();
         pending = std::ranges::find_if(m_externalAssetBundleRequests, sameAddress))
        co_await NextFrame();
    LoadedBundles& loaded = LoadedBundles::Instance();
    if (loaded.Find(info.Name))
        co_return;

    DebugLog("Downloading AssetBundle '" + info.Name + "'");
    auto fetch = std::make_shared<BundleFetch>();
    // Entered before the wait, so that a later request for this address finds the download and
    // waits for it.
    m_externalAssetBundleRequests.emplace_back(info.Uri, fetch);
    co_await BundleCache::Fetch(info.Uri, info.AssetHash, fetch, info.AssetHash);
    if (!fetch->bytes) {
        LogError(fetch->error);
        co_return;
    }
    if (!loaded.Find(info.Name)) {
        AssetBundlePtr bundle;
        if (!Guarded("Opening the downloaded AssetBundle '" + info.Name + "'",
                     [&] { bundle = std::make_shared<AssetBundle>(BundleArchive::Read(*fetch->bytes)); }))
            co_return;
        // Add receives only the bundle and not the requested name, so a file with a different
        // bundle inside must be stopped here.
        if (!EqualsIgnoreCase(bundle->Name(), info.Name)) {
            LogError("The download of AssetBundle '" + info.Name + "' holds the bundle '" + bundle->Name() + "'");
            co_return;
        }
        loaded.Add(bundle);
    }
    co_await LoadAssetBundleDependencies(
        BundledAssetsLoader::Instance().GetAssetBundleDependenciesFromBundlesList(info.Name), std::move(dependents));
}

Task AssetsProvider::GetLocalAssetBundleByName(std::string name, Dependents dependents)
{
    if (!IsBundleName(name)) {
        LogError("Refused to load the AssetBundle '" + name + "': it is not a plain name");
        co_return;
    }
    const auto path = PackagedBundlesFolder() / name;
    // With an error code the file test does not throw; a path that cannot be examined is treated
    // like a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        LogError("FileNotFoundException: " + path.string());
        co_return;
    }
    // For a packaged bundle the dependencies are loaded before the bundle itself.
    co_await LoadAssetBundleDependencies(GetAssetBundleDependenciesFromLocalManifest(path), dependents);

    // An empty pointer means that no load was started, false that one is running and true that it
    // is over. The reference stays valid during the waits because inserting into a std::map does
    // not move its elements.
    auto& pending = m_localAssetBundleRequests[name];
    while (pending && !*pending)
        co_await NextFrame();
    LoadedBundles& loaded = LoadedBundles::Instance();
    // If the load just waited for has failed, the bundle is still absent and this task tries again
    // itself.
    if (loaded.Find(name))
        co_return;

    const auto done = std::make_shared<bool>(false);
    pending = done;
    DebugLog("Loading AssetBundle '" + name + "' from the package");
    co_await NextFrame();
    AssetBundlePtr bundle;
    // An exception must not leave this step, and no return may be added below it: the flag set at
    // the end releases the tasks that wait in the loop above.
    Guarded("Opening the AssetBundle " + path.string(),
            [&] { bundle = std::make_shared<AssetBundle>(BundleArchive::Read(ReadFile(path))); });
    if (bundle && !EqualsIgnoreCase(bundle->Name(), name)) {
        LogError("The file of AssetBundle '" + name + "' holds the bundle '" + bundle->Name() + "'");
        bundle = nullptr;
    }
    if (bundle && !loaded.Find(name))
        loaded.Add(bundle);
    if (!bundle || !loaded.Find(name))
        LogError("Failed to load AssetBundle '" + name + "' !");
    *done = true;
}

Task AssetsProvider::LoadAssetBundleDependencies(std::vector<std::string> names, Dependents dependents)
{
    // The names are loaded one after another, and one that is refused or fails does not stop the
    // rest. Each gets its own copy of the dependents.
    for (const std::string& each : names) {
        if (!IsBundleName(each)) {
            LogError("Refused the dependency '" + each + "': it is not a plain bundle name");
            continue;
        }
        co_await GetAssetBundleByNameRoutine(each, dependents);
    }
}

std::vector<std::string>
AssetsProvider::GetAssetBundleDependenciesFromLocalManifest(const std::filesystem::path& bundle) const
{
    // The suffix is appended to the full file name, so bundle a_icons_sd has the manifest
    // a_icons_sd.manifest. Without a manifest the bundle is loaded as one that has no
    // dependencies.
    const auto manifest = bundle.string() + ".manifest";
    const auto text = TryReadFile(manifest);
    if (!text) {
        LogError("FileNotFoundException: " + manifest);
        return {};
    }
    std::vector<std::string> dependencies;
    bool isListing = false;
    for (std::string line : Split(*text, '\n')) {
        // Without this, a file with Windows line ends would not match the heading below.
        if (line.ends_with('\r'))
            line.pop_back();
        if (isListing) {
            const auto slash = line.rfind('/');
            // The text after the last slash is the name, so "- C:/out/a_shared" gives "a_shared";
            // without a slash the list dash is stripped, and "- a_shared" gives the same.
            std::string dependency = Trim(slash == std::string::npos ? TrimStart(line, "- ") : line.substr(slash + 1));
            if (!dependency.empty())
                dependencies.push_back(std::move(dependency));
        } else {
            // The heading must be the whole line, so "Dependencies: []" starts no list. Once it is
            // found, each later line that is not blank counts as a dependency.
            isListing = line == "Dependencies:";
        }
    }
    return dependencies;
}

} // namespace orbisk
