/*
 * Reads a manifest document into records per platform, builds the virtual file tree from them,
 * writes the manifest back and keeps its text in the preferences in slices. The immediate and the
 * task-based reading share ReadDocument; they differ only in whether the tree is built in one go
 * or spread over frames. The tree comes from the android records alone, filtered by TargetBundles,
 * and FileSystemReady is set once it is complete. Lookups scan the records in document order, so
 * the first match wins.
 */
#include "assets/external/bundles_manifest.h"

#include "assets/bundles/asset_bundle.h"
#include "assets/external/coroutine_with_data.h"
#include "core/json/extensions.h"
#include "platform/errors.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "scene/objects/behaviour.h"

namespace orbisk {

std::shared_ptr<BundlesManifest> BundlesManifest::Deserialize(std::string_view text, Targets targets)
{
    return Deserialize(ParseJson(text), std::move(targets));
}

std::shared_ptr<BundlesManifest> BundlesManifest::Deserialize(const Json& document, Targets targets)
{
    auto manifest = ReadDocument(document, std::move(targets));
    manifest->InitFileSystemTree();
    return manifest;
}

std::shared_ptr<BundlesManifest> BundlesManifest::ReadDocument(const Json& document, Targets targets)
{
    auto manifest = std::make_shared<BundlesManifest>();
    manifest->TargetBundles = std::move(targets);
    // The version has to be known before the platforms are read, as it selects the form of their
    // content. A document without one keeps the initial 0.
    if (const Json* version = FindMember(document, "Version"))
        manifest->m_currentVersion = qel3::AsInt(*version);
    for (const auto& [platform, set] : AsObject(Member(document, "BundlesByPlatform")))
        manifest->BundlesByPlatform.emplace_back(platform, BundlesData::Deserialize(set, manifest->m_currentVersion));
    // Serialize writes the number 0 when there are no sizes, so anything but an object is taken as
    // an empty table.
    if (const Json* sizes = FindMember(document, "PackageSizes"); sizes && sizes->is_object()) {
        for (const auto& [name, size] : sizes->get_object())
            manifest->PackageSizes.emplace_back(name, qel3::AsInt(size));
    }
    return manifest;
}

// Only the tree is spread over frames: the text is parsed and the records are read without a
// pause.
Task BundlesManifest::DeserializeAsync(std::string text, Targets targets, Behaviour* caller,
                                       int numberOfOperationsBeforeWait, std::shared_ptr<TaskResult> result)
{
    Json document = ParseJson(text);
    CoroutineWithData reading(*caller, [document, targets, caller, numberOfOperationsBeforeWait](auto slot) {
        return ReadDocumentAsync(document, targets, caller, numberOfOperationsBeforeWait, std::move(slot));
    });
    co_await reading.Coroutine();
    result->Yield(reading.Result());
}

Task BundlesManifest::ReadDocumentAsync(Json document, Targets targets, Behaviour* caller,
                                        int numberOfOperationsBeforeWait, std::shared_ptr<TaskResult> result)
{
    auto manifest = ReadDocument(document, std::move(targets));
    // This progress covers the records only and is 1 before the tree exists; the tree has a
    // progress of its own.
    manifest->m_deserializingProgress = 1;
    TaskHandle building = caller->StartTask(InitFileSystemTreeAsync(manifest, caller, numberOfOperationsBeforeWait));
    co_await building;
    // The value is stored as a shared_ptr to BundlesManifest, and a reader's any_cast has to name
    // exactly that type.
    result->Yield(manifest);
}

Json BundlesManifest::Serialize() const
{
    JsonObject platforms;
    for (const auto& [platform, set] : BundlesByPlatform)
        platforms[platform] = set.Serialize();
    JsonObject sizes;
    for (const auto& [name, size] : PackageSizes)
        sizes[name] = size;
    return JsonObject{{"BundlesByPlatform", std::move(platforms)},
                      {"PackageSizes", sizes.empty() ? Json(0) : Json(std::move(sizes))},
                      {"Version", MAX_VERSION}};
}

// Any number other than 1 and 2, 0 included, gives the name without a version.
std::string BundlesManifest::GetManifestFileName(int version)
{
    switch (version) {
    case 1:
        return MANIFEST_FILE_NAME_V1;
    case 2:
        return MANIFEST_FILE_NAME_V2;
    default:
        return MANIFEST_FILE_NAME;
    }
}

// Android toolchains define __linux__ too, so the Android test has to come before the Linux one.
std::string BundlesManifest::RunningPlatform()
{
#if defined(__ANDROID__)
    return PLATFORM_ANDROID;
#elif defined(__APPLE__)
    return PLATFORM_STANDALONEOSXUNIVERSAL;
#elif defined(__linux__)
    return PLATFORM_STANDALONELINUX;
#else
    return PLATFORM_STANDALONEWINDOWS;
#endif
}

// The pointer leads into BundlesByPlatform and must not be kept across a change of that vector.
BundlesData* BundlesManifest::Platform(std::string_view platform)
{
    for (auto& [key, set] : BundlesByPlatform) {
        if (key == platform)
            return &set;
    }
    return nullptr;
}

const BundlesData* BundlesManifest::Platform(std::string_view platform) const
{
    // The cast is sound because the other overload changes nothing.
    return const_cast<BundlesManifest*>(this)->Platform(platform);
}

BundlesData& BundlesManifest::CurrentBundlesSet()
{
    BundlesData* set = Platform(PLATFORM_ANDROID);
    if (!set)
        throw KeyNotFoundError("The manifest has no bundles for android");
    return *set;
}

// The list is a copy, so records may be removed while a caller walks it, but the records
// themselves are shared. An unknown platform gives an empty list.
std::vector<BundleRecord> BundlesManifest::GetAllBundlesByPlatform(std::string_view platform) const
{
    const BundlesData* set = Platform(platform);
    return set ? set->Data : std::vector<BundleRecord>();
}

BundleRecord BundlesManifest::FindBundleByName(std::string_view name, std::string_view platform) const
{
    for (const BundleRecord& each : GetAllBundlesByPlatform(platform)) {
        // The folder and the extension are left out: "android/props.kiln3d" is found as "props",
        // whereas FindBundleBySubpath needs the whole text.
        if (FileNameWithoutExtension(each->BundleName()) == name)
            return each;
    }
    return nullptr;
}

BundleRecord BundlesManifest::FindBundleBySubpath(std::string_view subpath, std::string_view platform) const
{
    for (const BundleRecord& each : GetAllBundlesByPlatform(platform)) {
        if (each->BundleName() == subpath)
            return each;
    }
    return nullptr;
}

// Gives -1 when the running platform has no such bundle, even if android has one.
int BundlesManifest::GetBundleVersionByName(std::string_view name) const
{
    const BundleRecord record = FindBundleByName(name, RunningPlatform());
    return record ? record->Version() : -1;
}

void BundlesManifest::RemoveBundleForPlatforms(std::string_view name, const std::vector<std::string>& platforms)
{
    for (const std::string& platform : platforms) {
        // RemoveBundle compares whole names, so "props" becomes "android/props.kiln3d" first.
        // Platforms without records are skipped, and a tree that is already built stays as it is.
        if (BundlesData* set = Platform(platform))
            set->RemoveBundle(platform + "/" + std::string(name) + ".kiln3d");
    }
}

FileSystemTree& BundlesManifest::FileSystem()
{
    // During InitFileSystemTreeAsync the tree exists but is only partly filled, and it is returned
    // in that state; FileSystemReady tells when it is complete.
    if (!m_fileSystem)
        InitFileSystemTree();
    return *m_fileSystem;
}

bool BundlesManifest::IsTarget(const IBundleDataContainer& record) const
{
    // No list lets every bundle through, while an empty list lets none through.
    return !TargetBundles ||
           std::ranges::find(*TargetBundles, FileNameWithoutExtension(record.BundleName())) != TargetBundles->end();
}

FileSystemTree& BundlesManifest::AddBranch(const IBundleDataContainer& record)
{
    auto branch = std::make_shared<FileSystemTree>(FileNameWithoutExtension(record.BundleName()));
    // The reference is taken before the pointer is moved into the tree.
    FileSystemTree& added = *branch;
    m_fileSystem->AddChild(std::move(branch));
    return added;
}

// "ui/icons/a.png" becomes the nodes ui, icons and a.png below the branch; a later "ui/b.png"
// reuses ui.
void BundlesManifest::AddPath(FileSystemTree& branch, const std::string& path)
{
    FileSystemTree* node = &branch;
    for (const std::string& segment : SplitAny(path, "/\\"))
        node = &node->GetOrCreateChild(segment);
}

void BundlesManifest::InitFileSystemTree()
{
    m_fileSystem = std::make_shared<FileSystemTree>("bundles");
    for (const BundleRecord& record : GetAllBundlesByPlatform(PLATFORM_ANDROID)) {
        if (!IsTarget(*record))
            continue;
        FileSystemTree& branch = AddBranch(*record);
        for (const auto& entry : record->Content())
            AddPath(branch, entry.first);
    }
    FileSystemReady = true;
}

// The shared pointer is held by the task, so the manifest outlives each wait. Branches are built
// one after another.
Task BundlesManifest::InitFileSystemTreeAsync(std::shared_ptr<BundlesManifest> manifest, Behaviour* caller,
                                              int numberOfOperationsBeforeWait)
{
    manifest->m_fileSystemTreePreparingProgress = 0;
    manifest->m_fileSystem = std::make_shared<FileSystemTree>("bundles");
    for (const BundleRecord& record : manifest->GetAllBundlesByPlatform(PLATFORM_ANDROID)) {
        if (!manifest->IsTarget(*record))
            continue;
        TaskHandle branch = caller->StartTask(AddBranchAsync(manifest, record, numberOfOperationsBeforeWait));
        co_await branch;
    }
    manifest->m_fileSystemTreePreparingProgress = 1;
    manifest->FileSystemReady = true;
}

Task BundlesManifest::AddBranchAsync(std::shared_ptr<BundlesManifest> manifest, BundleRecord record,
                                     int numberOfOperationsBeforeWait)
{
    FileSystemTree& branch = manifest->AddBranch(*record);
    int counter = 0;
    for (const auto& entry : record->Content()) {
        AddPath(branch, entry.first);
        float& progress = manifest->m_fileSystemTreePreparingProgress;
        // The number of paths is not counted, so each one halves what is left: 0.5, 0.75, 0.875.
        // Rounding reaches 1 after 25 paths, so completion has to be read from FileSystemReady.
        progress += (1 - progress) * 0.5F;
        // With a limit of 2, the first two paths raise the counter and the third pauses. The
        // counter starts anew for each bundle.
        if (counter >= numberOfOperationsBeforeWait) {
            counter = 0;
            co_await EndOfFrame();
        } else {
            ++counter;
        }
    }
}

namespace ManifestCache {
namespace {

std::string PartKey(const std::string& prefix, std::size_t index)
{
    return prefix + BUNDLES_MANIFEST_CACHE_KEY + std::to_string(index);
}

} // namespace

void Store(const std::string& prefix, std::string_view text)
{
    Preferences& preferences = Preferences::Instance();
    const std::size_t length = Utf16Length(text);
    // Rounds up: 1200000 units make 3 parts, the last of 200000. Lengths and offsets are in UTF-16
    // units, so the byte size of the text would not do here.
    const std::size_t count = (length + PART_LENGTH - 1) / PART_LENGTH;
    for (std::size_t index = 0; index < count; ++index) {
        preferences.SetString(PartKey(prefix, index), Utf16Substring(text, index * PART_LENGTH, PART_LENGTH));
        preferences.Save();
    }
    // The count goes in after the parts, so a first store that is cut short leaves nothing for
    // Exists to find.
    preferences.SetInt(prefix + BUNDLES_MANIFEST_PARTS_COUNT_KEY, static_cast<int>(count));
    preferences.Save();
}

// Gives an empty text when nothing is stored; Exists tells that apart from a stored empty text.
std::string Load(const std::string& prefix)
{
    const Preferences& preferences = Preferences::Instance();
    const int count = preferences.GetInt(prefix + BUNDLES_MANIFEST_PARTS_COUNT_KEY, 0);
    std::string text;
    for (int index = 0; index < count; ++index)
        text += preferences.GetString(PartKey(prefix, static_cast<std::size_t>(index)));
    return text;
}

bool Exists(const std::string& prefix)
{
    return Preferences::Instance().HasKey(prefix + BUNDLES_MANIFEST_PARTS_COUNT_KEY);
}

void Clear(const std::string& prefix)
{
    Preferences& preferences = Preferences::Instance();
    // The count is read before it is deleted, since it alone tells which part keys there are.
    const int count = preferences.GetInt(prefix + BUNDLES_MANIFEST_PARTS_COUNT_KEY, 0);
    for (int index = count - 1; index >= 0; --index)
        preferences.DeleteKey(PartKey(prefix, static_cast<std::size_t>(index)));
    preferences.DeleteKey(prefix + BUNDLES_MANIFEST_PARTS_COUNT_KEY);
    preferences.Save();
}

} // namespace ManifestCache
} // namespace orbisk
