#pragma once

#include "assets/bundles/asset.h"
#include "platform/runtime/callback.h"
#include "scene/objects/component.h"

#include <map>
#include <set>
#include <typeinfo>

namespace orbisk {

class AssetBundle;
struct AssetBundleUpdateInfo;
struct BundleFetch;

/// Hands out assets by name. The asset N is in the bundle N, which comes from the server if that has a newer build,
/// and otherwise from the application's package. Bundles and assets stay loaded for as long as the provider lives.
///
///     AssetsProvider::Instance()->GetAssetByName<AtlasAsset>("a_icons_sd", {this, &Hub::TakeIcons}, {});
///
/// Main thread only. The first provider that is created registers; a second one logs an error and disables itself.
class AssetsProvider : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    template <class T>
    using SuccessfullyProvidedAsset = Callback<const std::shared_ptr<T>&>;
    using FailedToProvideAsset = Callback<const std::string& /*assetName*/>;

    SCENE_INSTANCE(AssetsProvider)

    AUTHORED(bool, IsDontDestroyOnLoad)

    /// Ends in one of the callbacks, of which the second may be empty; for a loaded asset, inside this call. The
    /// failure callback gets the name as it was passed. The cause of a failure goes to the log. An empty handle means
    /// the request failed at once.
    template <std::derived_from<Asset> T>
    TaskHandle GetAssetByName(std::string assetName, SuccessfullyProvidedAsset<T> successCallback,
                              FailedToProvideAsset failCallback = {})
    {
        Request request{std::move(assetName), &typeid(T), &IsOfType<T>, {}, std::move(failCallback)};
        if (successCallback)
            request.succeed = Callback<const AssetPtr&>::Unowned(
                [successCallback](const AssetPtr& asset) { successCallback(std::static_pointer_cast<T>(asset)); });
        return Provide(std::move(request));
    }

    void EnableDontDestroyOnLoad();

    // The folders within the package. The getters give lower case.
    std::string BundlesResourcesFolderName() const;
    std::string StandaloneWindowsBundlesFolder() const;
    std::string AndroidBundlesFolderName() const;
    void SetBundlesResourcesFolderName(std::string name) { m_bundlesResourcesFolderName = std::move(name); }
    void SetAndroidBundlesFolderName(std::string name) { m_androidBundlesFolderName = std::move(name); }
    /// Every desktop uses the Windows folder: bundles hold data only, so one build serves them all.
    std::string GetPlatformFolderName() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Request {
        std::string name;
        const std::type_info* type;
        bool (*accepts)(const Asset&);
        Callback<const AssetPtr&> succeed;
        FailedToProvideAsset fail;
    };
    /// The lower-case names of the bundles that wait for this one, so that a cycle of dependencies ends.
    using Dependents = std::set<std::string>;

    template <class T>
    static bool IsOfType(const Asset& asset)
    {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }

    TaskHandle Provide(Request request);
    Task GetAssetByNameRoutine(Request request);
    Task LoadAssetFromBundle(std::shared_ptr<AssetBundle> bundle, Request request);
    AssetPtr GetCachedAsset(const Request& request) const;

    Task GetAssetBundleByNameRoutine(std::string name, Dependents dependents);
    Task LoadAssetBundleFromExternalSource(AssetBundleUpdateInfo info, Dependents dependents);
    Task GetLocalAssetBundleByName(std::string name, Dependents dependents);
    Task LoadAssetBundleDependencies(std::vector<std::string> names, Dependents dependents);
    std::vector<std::string> GetAssetBundleDependenciesFromLocalManifest(const std::filesystem::path& bundle) const;
    std::filesystem::path PackagedBundlesFolder() const;
    void DebugLog(std::string_view text) const;

    AUTHORED_TEXT(m_bundlesResourcesFolderName, "bundles_storage/bundles")
    AUTHORED_TEXT(m_standaloneWindowsBundlesFolder, "standalonewindows")
    AUTHORED_TEXT(m_androidBundlesFolderName, "android")

    bool m_persists = false;
    bool m_isRegistered = false;
    std::vector<AssetPtr> m_loadedAssets;
    /// The packaged loads by the name as requested, each set once its load is over. Never removed.
    std::map<std::string, std::shared_ptr<bool>> m_localAssetBundleRequests;
    /// Every download, by address, in the order started.
    std::vector<std::pair<std::string, std::shared_ptr<BundleFetch>>> m_externalAssetBundleRequests;
};

} // namespace orbisk
