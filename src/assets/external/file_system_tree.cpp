/*
 * Answers path queries on a tree of named nodes by walking it one segment at a time. `GetNode`
 * resolves a path through `GetChild`, and the file and folder searches build on it, returning
 * paths without the root segment. Those results can be passed back in as arguments when the search
 * runs on the root, which is how the recursive searches descend. Child lookups, child names and
 * full paths are cached in each node on first use, so even queries change the node, and the tree
 * should be complete before names or paths are asked for.
 */
#include "assets/external/file_system_tree.h"

#include "platform/text/strings.h"
#include "platform/text/unicode.h"

#include <algorithm>

namespace orbisk {
namespace {

std::vector<std::string> Segments(std::string_view path)
{
    return SplitAny(path, "/\\");
}

void SortByCulture(std::vector<std::string>& texts)
{
    std::ranges::sort(texts,
                      [](const std::string& left, const std::string& right) { return Collate(left, right) < 0; });
}

} // namespace

// The raw pointer in the cache stays valid because the child list owns the node through a shared
// pointer, and growing that list does not move the node itself. `emplace` leaves an existing entry
// alone, so a cached name keeps its node.
FileSystemTree& FileSystemTree::AddChild(const std::string& name)
{
    auto child = std::make_shared<FileSystemTree>(name);
    FileSystemTree& added = *child;
    TreeCollection::AddChild(std::move(child));
    m_childrenCache.emplace(name, &added);
    return added;
}

FileSystemTree& FileSystemTree::GetOrCreateChild(const std::string& name)
{
    FileSystemTree* child = GetChild(name);
    return child ? *child : AddChild(name);
}

bool FileSystemTree::ExistChild(const std::string& name)
{
    if (m_childrenCache.contains(name))
        return true;
    for (const auto& child : Children()) {
        // Each child passed on the way is cached too, which also picks up children attached
        // through the overload that takes a shared pointer. `GetChild` relies on the entry being
        // there whenever this method returns true.
        m_childrenCache.emplace(child->NodeName(), child.get());
        if (child->NodeName() == name)
            return true;
    }
    return false;
}

FileSystemTree* FileSystemTree::GetChild(const std::string& name)
{
    return ExistChild(name) ? m_childrenCache.find(name)->second : nullptr;
}

const std::vector<std::string>& FileSystemTree::GetChildrenNames(bool sorted)
{
    if (!m_childrenNamesCache) {
        m_childrenNamesCache.emplace();
        for (const auto& child : Children())
            m_childrenNamesCache->push_back(child->NodeName());
    }
    // Sorts the one cached list in place, so after a sorted call an unsorted one returns the
    // sorted order as well.
    if (sorted && !m_childrenNamesCacheIsSorted) {
        SortByCulture(*m_childrenNamesCache);
        m_childrenNamesCacheIsSorted = true;
    }
    return *m_childrenNamesCache;
}

// An empty cache means that the path was not built yet. Once built it is kept, so a node must be
// attached to its final parent before the first call.
const std::string& FileSystemTree::GetPath(bool withoutRoot)
{
    if (m_pathCache.empty()) {
        std::string path = m_nodeName;
        const FileSystemTree* root = this;
        for (const FileSystemTree* node = Parent(); node; node = node->Parent()) {
            path = node->NodeName() + "/" + path;
            root = node;
        }
        m_pathCache = path;
        // For "bundles/forest/signs" this cuts the 7 characters of "bundles" and the slash,
        // leaving "forest/signs". The root has nothing to cut and returns its own name in both
        // forms.
        m_pathCacheWithoutRoot = root == this ? path : path.substr(root->NodeName().size() + 1);
    }
    return withoutRoot ? m_pathCacheWithoutRoot : m_pathCache;
}

FileSystemTree* FileSystemTree::GetNode(std::string_view path)
{
    FileSystemTree* node = this;
    for (const std::string& segment : Segments(path)) {
        node = node->GetChild(segment);
        if (!node)
            return nullptr;
    }
    return node;
}

bool FileSystemTree::ExistPath(std::string_view path)
{
    return GetNode(path) != nullptr;
}

// A plain, case-sensitive suffix test on the whole name: "png" without a dot also accepts "mypng",
// and an empty extension accepts every node, folders included.
bool FileSystemTree::FindByExtension(const FileSystemTree& node, std::string_view extension)
{
    return node.NodeName().ends_with(extension);
}

bool FileSystemTree::FindFolder(const FileSystemTree& node, std::string_view /*unused*/)
{
    return !node.Children().empty();
}

std::optional<FileSystemTree::Paths> FileSystemTree::GetFiles(std::string_view folderPath, std::string_view extension,
                                                              bool sorted)
{
    FileSystemTree* folder = GetNode(folderPath);
    if (!folder)
        return std::nullopt;
    Paths files;
    for (const auto& child : folder->Children()) {
        if (FindByExtension(*child, extension))
            files.push_back(child->GetPath(true));
    }
    if (sorted)
        SortByCulture(files);
    return files;
}

FileSystemTree::Paths FileSystemTree::GetFoldersUnsafe(std::string_view localRootPath, bool recursive)
{
    Paths folders;
    for (const auto& child : GetNode(localRootPath)->Children()) {
        if (FindFolder(*child))
            folders.push_back(child->GetPath(true));
    }
    if (recursive) {
        // Iterates over a copy, because inserting into `folders` may reallocate it and invalidate
        // the loop. The paths lack the root segment and are resolved from this node again, so a
        // recursive call belongs on the root.
        const Paths direct = folders;
        for (const std::string& each : direct) {
            Paths below = GetFoldersUnsafe(each, true);
            folders.insert(folders.end(), below.begin(), below.end());
        }
    }
    return folders;
}

std::optional<FileSystemTree::Paths> FileSystemTree::GetFolders(std::string_view localRootPath, bool recursive)
{
    if (!ExistPath(localRootPath))
        return std::nullopt;
    return GetFoldersUnsafe(localRootPath, recursive);
}

std::optional<FileSystemTree::Paths> FileSystemTree::FindFiles(std::string_view localRootPath,
                                                               std::string_view fileName, std::string_view extension)
{
    if (!ExistPath(localRootPath))
        return std::nullopt;
    // Compared as text with `GetPath(true)`, so `localRootPath` must be spelled as that method
    // spells it, with "/" and no slash at the end. "forest", "welcome" and ".png" give
    // "forest/welcome.png"; if that is absent, the next round looks for "forest/signs/welcome.png"
    // in the subfolder "signs".
    const std::string wanted = std::string(localRootPath) + "/" + std::string(fileName) + std::string(extension);
    Paths found;
    for (std::string& each : GetFiles(localRootPath, extension, false).value_or(Paths())) {
        if (each == wanted)
            found.push_back(std::move(each));
    }
    if (!found.empty())
        return found;
    for (const std::string& folder : GetFolders(localRootPath, false).value_or(Paths())) {
        if (auto inside = FindFiles(folder, fileName, extension))
            return inside;
    }
    return std::nullopt;
}

AssetKind FileSystemTree::GetTypeByExtension(std::string_view extension)
{
    static const std::map<std::string, AssetKind, std::less<>> KINDS = {
        {"prefab", AssetKind::Template}, {"wav", AssetKind::AudioClip},
        {"mp3", AssetKind::AudioClip},   {"ogg", AssetKind::AudioClip},
        {"wma", AssetKind::AudioClip},   {"json", AssetKind::Text},
        {"txt", AssetKind::Text},        {"xml", AssetKind::Text},
        {"png", AssetKind::Texture},     {"jpg", AssetKind::Texture},
        {"jpeg", AssetKind::Texture},    {"bmp", AssetKind::Texture},
        {"gif", AssetKind::Texture},     {"psd", AssetKind::Texture},
        {"tiff", AssetKind::Texture},    {"anim", AssetKind::AnimationClip},
        {"mat", AssetKind::Material},    {"physicmaterial", AssetKind::PhysicsMaterial},
    };
    // ".PNG" and "png" both become the key "png" and give `Texture`; an extension outside the
    // table gives `Generic`.
    const std::string key = TrimStart(ToLower(extension), ".");
    const auto kind = KINDS.find(key);
    return kind == KINDS.end() ? AssetKind::Generic : kind->second;
}

} // namespace orbisk
