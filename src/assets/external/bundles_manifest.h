#pragma once

#include "assets/external/bundle_data.h"
#include "assets/external/file_system_tree.h"
#include "platform/runtime/task.h"

#include <optional>

namespace orbisk {

class Behaviour;
class TaskResult;

/// What external content offers: per platform, each bundle with its version and the assets inside it, and the
/// virtual file system made of them. Read from a document of version 0, 1 or 2; every record becomes one of the
/// current version, and writing gives a version-2 document. Main thread only.
class BundlesManifest {
public:
    static constexpr int MAX_VERSION = 2;
    static constexpr int CURRENT_VERSION = 2;
    static constexpr char MANIFEST_FILE_NAME[] = "manifest.json";
    static constexpr char MANIFEST_FILE_NAME_V1[] = "manifest_v1.json";
    static constexpr char MANIFEST_FILE_NAME_V2[] = "manifest_v2.json";

    static constexpr char PLATFORM_STANDALONEOSXUNIVERSAL[] = "standaloneosxuniversal";
    static constexpr char PLATFORM_STANDALONEWINDOWS[] = "standalonewindows";
    static constexpr char PLATFORM_WEBPLAYER[] = "webplayer";
    static constexpr char PLATFORM_WEBPLAYERSTREAMED[] = "webplayerstreamed";
    static constexpr char PLATFORM_IPHONE[] = "ios";
    static constexpr char PLATFORM_ANDROID[] = "android";
    static constexpr char PLATFORM_STANDALONEGLESEMU[] = "standaloneglesemu";
    static constexpr char PLATFORM_NACL[] = "nacl";
    static constexpr char PLATFORM_STANDALONELINUX[] = "standalonelinux";
    static constexpr char PLATFORM_STANDALONEWINDOWS64[] = "standalonewindows64";
    static constexpr char PLATFORM_METROPLAYER[] = "metroplayer";
    static constexpr char PLATFORM_STANDALONELINUX64[] = "standalonelinux64";
    static constexpr char PLATFORM_STANDALONELINUXUNIVERSAL[] = "standalonelinuxuniversal";
    static constexpr char PLATFORM_PS4[] = "ps4";
    static constexpr char PLATFORM_PSM[] = "psM";
    static constexpr char PLATFORM_XBOXONE[] = "xboxone";

    using Targets = std::optional<std::vector<std::string>>;

    /// In document order.
    std::vector<std::pair<std::string, BundlesData>> BundlesByPlatform;
    /// Carried and written back, not interpreted.
    std::vector<std::pair<std::string, int>> PackageSizes;
    /// When present, only the bundles of these names enter the file system.
    Targets TargetBundles;
    bool FileSystemReady = false;

    /// Throws what the JSON reader throws for a malformed document, and FormatError for an unknown version.
    static std::shared_ptr<BundlesManifest> Deserialize(std::string_view text, Targets targets = {});
    static std::shared_ptr<BundlesManifest> Deserialize(const Json& document, Targets targets = {});
    /// Reads on `caller`'s tasks, pausing after every n + 1 paths of the tree, and yields the manifest last.
    static Task DeserializeAsync(std::string text, Targets targets, Behaviour* caller, int numberOfOperationsBeforeWait,
                                 std::shared_ptr<TaskResult> result);

    Json Serialize() const;
    std::string ToJson() const { return WriteJson(Serialize()); }

    static std::string GetManifestFileName(int version);
    /// The running platform's key, which only version lookups use: the content manager always takes "android".
    static std::string RunningPlatform();

    int CurrentVersion() const { return m_currentVersion; }
    /// The records of "android"; throws KeyNotFoundError without them.
    BundlesData& CurrentBundlesSet();
    std::vector<BundleRecord> GetAllBundlesByPlatform(std::string_view platform) const;
    BundleRecord FindBundleByName(std::string_view name, std::string_view platform) const;
    BundleRecord FindBundleBySubpath(std::string_view subpath, std::string_view platform) const;
    int GetBundleVersionByName(std::string_view name) const;
    void RemoveBundleForPlatforms(std::string_view name, const std::vector<std::string>& platforms);

    /// Built at once when there is none yet.
    FileSystemTree& FileSystem();
    float DeserializingProgress01() const { return m_deserializingProgress; }
    float FileSystemTreePreparingProgress01() const { return m_fileSystemTreePreparingProgress; }

    void InitFileSystemTree();
    static Task InitFileSystemTreeAsync(std::shared_ptr<BundlesManifest> manifest, Behaviour* caller,
                                        int numberOfOperationsBeforeWait);

private:
    static std::shared_ptr<BundlesManifest> ReadDocument(const Json& document, Targets targets);
    static Task ReadDocumentAsync(Json document, Targets targets, Behaviour* caller, int numberOfOperationsBeforeWait,
                                  std::shared_ptr<TaskResult> result);
    static Task AddBranchAsync(std::shared_ptr<BundlesManifest> manifest, BundleRecord record,
                               int numberOfOperationsBeforeWait);
    BundlesData* Platform(std::string_view platform);
    const BundlesData* Platform(std::string_view platform) const;
    bool IsTarget(const IBundleDataContainer& record) const;
    FileSystemTree& AddBranch(const IBundleDataContainer& record);
    static void AddPath(FileSystemTree& branch, const std::string& path);

    int m_currentVersion = 0;
    std::shared_ptr<FileSystemTree> m_fileSystem;
    float m_deserializingProgress = 0;
    float m_fileSystemTreePreparingProgress = 0;
};

/// The last manifest text a content manager loaded, kept in the preferences in slices of `PART_LENGTH` UTF-16 units
/// under keys that begin with the manager's prefix.
namespace ManifestCache {

inline constexpr std::size_t PART_LENGTH = 500000;
inline constexpr char BUNDLES_MANIFEST_CACHE_KEY[] = "bundles_last_loaded_manifest_{4ef3c592015b4182aa9c229229835b2a}";
inline constexpr char BUNDLES_MANIFEST_PARTS_COUNT_KEY[] =
    "bundles_manifest_parts_count_key_{4ef3c592015b4182aa9c229229835b2a}";

void Store(const std::string& prefix, std::string_view text);
std::string Load(const std::string& prefix);
bool Exists(const std::string& prefix);
void Clear(const std::string& prefix);

} // namespace ManifestCache
} // namespace orbisk
