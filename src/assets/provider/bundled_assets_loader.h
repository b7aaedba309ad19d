#pragma once

#include "assets/provider/asset_bundle_update_info.h"
#include "core/base/singleton.h"
#include "platform/http/http_fwd.h"
#include "platform/runtime/task.h"

#include <filesystem>
#include <optional>

namespace orbisk {

/// The bundles that the server offers in a newer build than those in the package, asked for once per run and kept in
/// "/BundlesList.txt" of the data folder. The provider starts the query and waits on the flags. Main thread only.
class BundledAssetsLoader : public qel3::Singleton<BundledAssetsLoader> {
public:
    static constexpr char BUNDLES_LIST_FILE[] = "/BundlesList.txt";
    static constexpr char BUILD_TIME_FILE[] = "/bundles_build_time.txt";

    /// The whole list has come from the server in this run.
    bool BundlesListLoaded = false;
    bool BundlesListLoadedFromDisk = false;
    /// The last query failed; the next bundle request asks again.
    bool BundlesLoadedFailed = false;
    std::optional<std::vector<AssetBundleUpdateInfo>> BundlesList;

    /// Asks the server, unless a query runs or the list has come. Its outcome shows only in the flags.
    Task LoadUpdatedBundlesList();
    /// Appends the stored entries, once per run. A damaged file is logged and leaves the list as it was.
    void LoadBundlesListFromDisk();
    void StoreBundlesListOnDisk() const;
    /// The build time of the packaged bundles, or -1 without the file.
    long long GetAssetBundlesBuildTime() const;
    std::string DumpBundlesList() const;

    /// The entry of a list from the server in this run whose name equals `name` ignoring case.
    const AssetBundleUpdateInfo* GetAssetBundleUpdateInfo(std::string_view name) const;
    /// The dependencies of the entry of that name, none without one.
    std::vector<std::string> GetAssetBundleDependenciesFromBundlesList(std::string_view name) const;

    static std::filesystem::path BundlesListFile();
    /// The field and its value that select this application's bundle groups; nothing without groups.
    static std::optional<std::pair<std::string, std::string>> BundleGroupsField();

private:
    void SendQuery(HttpRequestPtr request);
    void BundleContainersLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    /// The next page's address, or nothing after the last page.
    std::optional<std::string> TakePage(const Json& page);
    void EndQuery(bool succeeded);

    bool m_loadingStarted = false;
    std::string m_platform;
};

} // namespace orbisk
