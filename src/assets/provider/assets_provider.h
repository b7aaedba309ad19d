#pragma once

#include "assets/bundles/asset.h"
#include "platform/runtime/callback.h"
#include "scene/objects/component.h"

#include <set>
#include <typeinfo>

namespace orbisk {

class AssetBundle;
struct AssetBundleUpdateInfo;

/// Hands out assets by name. The asset N is in the bundle N, which comes from the server if that has a newer build,
/// and otherwise from the application's package. Bundles and assets stay loaded for as long as the provider lives.
///
///     AssetsProvider::Instance()->GetAssetByName<AtlasAsset>("a_icons_sd", {this, &Hub::TakeIcons}, {});
class AssetsProvider : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    template <class T>
    using SuccessfullyProvidedAsset = Callback<const std::shared_ptr<T>&>;
    using FailedToProvideAsset = Callback<const std::string& /*assetName*/>;

    SCENE_INSTANCE(AssetsProvider)

    AUTHORED(bool, IsDontDestroyOnLoad)

    /// Ends in one of the callbacks, of which the second may be empty; for a loaded asset, inside this call.
    /// The cause of a failure goes to the log.
    template <std::derived_from<Asset> T>
    TaskHandle GetAssetByName(std::string assetName, SuccessfullyProvidedAsset<T> successCallback,
                              FailedToProvideAsset failCallback = {})
    {
        Request request{std::move(assetName), &typeid(T), &IsOfType<T>, {}, std::move(failCallback)};
        if (successCallback)
            request.succeed = {this, [successCallback](const AssetPtr& asset) {
                                   successCallback(std::static_pointer_cast<T>(asset));
                               }};
        return Provide(std::move(request));
    }

    void EnableDontDestroyOnLoad();

    // The folders within the package. The getters give lower case.
    std::string BundlesResourcesFolderName() const;
    std::string StandaloneWindowsBundlesFolder() const;
    std::string AndroidBundlesFolderName() const;
    void SetBundlesResourcesFolderName(std::string name) { m_bundlesResourcesFolderName = std::move(name); }
    void SetStandaloneWindowsBundlesFolder(std::string name) { m_standaloneWindowsBundlesFolder = std::move(name); }
    void SetAndroidBundlesFolderName(std::string name) { m_androidBundlesFolderName = std::move(name); }
    /// Every desktop uses the Windows folder: bundles hold data only.
    std::string GetPlatformFolderName() const;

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

    void OnCreate() override;

    TaskHandle Provide(Request request);
    Task GetAssetByNameRoutine(Request request);
    Task LoadAssetFromBundle(std::shared_ptr<AssetBundle> bundle, Request request);
    AssetPtr GetCachedAsset(const Request& request) const;

    Task GetAssetBundleByNameRoutine(std::string name, Dependents dependents);
    Task WaitForBundlesList();
    Task LoadAssetBundleFromExternalSource(AssetBundleUpdateInfo info, Dependents dependents);
    Task GetLocalAssetBundleByName(std::string name, Dependents dependents);
    Task LoadAssetBundleDependencies(std::vector<std::string> names, Dependents dependents);
    void Keep(const std::shared_ptr<AssetBundle>& bundle);

    AUTHORED_TEXT(m_bundlesResourcesFolderName, "bundles_storage/bundles")
    AUTHORED_TEXT(m_standaloneWindowsBundlesFolder, "standalonewindows")
    AUTHORED_TEXT(m_androidBundlesFolderName, "android")

    std::vector<std::shared_ptr<AssetBundle>> m_bundles;
    std::vector<AssetPtr> m_loadedAssets;
    /// The last load of each packaged path and of each address.
    std::map<std::string, TaskHandle> m_bundleLoads;
};

} // namespace orbisk
