#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

/// A node of a tree that owns its children and knows its parent. `T` is the concrete node class.
template <class T>
class TreeCollection {
public:
    virtual ~TreeCollection() = default;

    const std::vector<std::shared_ptr<T>>& Children() const { return m_children; }
    /// Null for a root and for a node not attached yet. Not owning: the parent owns this.
    T* Parent() const { return m_parent; }
    int Depth() const
    {
        int depth = 0;
        for (const T* node = m_parent; node; node = node->Parent())
            ++depth;
        return depth;
    }

    virtual void AddChild(std::shared_ptr<T> child)
    {
        static_cast<TreeCollection&>(*child).m_parent = static_cast<T*>(this);
        m_children.push_back(std::move(child));
    }

private:
    std::vector<std::shared_ptr<T>> m_children;
    T* m_parent = nullptr;
};

/// The kinds of asset that a file's extension announces.
enum class AssetKind { Template, AudioClip, Text, Texture, AnimationClip, Material, PhysicsMaterial, Generic };

/// The virtual file system of external content: the root "bundles", a node per bundle, then the segments of the asset
/// paths inside it. A node with children is a folder, one without a file. Paths are joined with "/", and lookups split
/// them at "/" and "\" alike; a path argument is relative to the node it is given to. Main thread only.
class FileSystemTree : public TreeCollection<FileSystemTree> {
public:
    using Paths = std::vector<std::string>;
    using Predicate = bool (*)(const FileSystemTree&, std::string_view);

    explicit FileSystemTree(std::string nodeName) : m_nodeName(std::move(nodeName)) {}

    const std::string& NodeName() const { return m_nodeName; }

    using TreeCollection::AddChild;
    /// Always a new node, also when a child of that name exists; lookups reach only the first of a name.
    FileSystemTree& AddChild(const std::string& name);
    FileSystemTree& GetOrCreateChild(const std::string& name);
    FileSystemTree* GetChild(const std::string& name);
    bool ExistChild(const std::string& name);
    /// Made on first use and kept: children added later do not appear.
    const std::vector<std::string>& GetChildrenNames(bool sorted);

    /// From the root down to this node, or without the root's segment.
    const std::string& GetPath(bool withoutRoot);
    bool ExistPath(std::string_view path);
    FileSystemTree* GetNode(std::string_view path);

    /// Paths without root of the children of a folder whose names end in `extension`; nothing without the folder.
    std::optional<Paths> GetFiles(std::string_view folderPath, std::string_view extension, bool sorted);
    std::optional<Paths> GetFolders(std::string_view localRootPath, bool recursive);
    /// For a folder that is known to exist. Direct folders come first, then the descendants of each in turn.
    Paths GetFoldersUnsafe(std::string_view localRootPath, bool recursive);
    /// Depth first, the first folder with a hit wins. `extension` has its dot; run it on the root, with the bundle's
    /// name first in `localRootPath`.
    std::optional<Paths> FindFiles(std::string_view localRootPath, std::string_view fileName,
                                   std::string_view extension);

    static bool FindByExtension(const FileSystemTree& node, std::string_view extension);
    static bool FindFolder(const FileSystemTree& node, std::string_view unused = {});
    static AssetKind GetTypeByExtension(std::string_view extension);

private:
    std::string m_nodeName;
    std::string m_pathCache;
    std::string m_pathCacheWithoutRoot;
    std::map<std::string, FileSystemTree*, std::less<>> m_childrenCache;
    std::optional<std::vector<std::string>> m_childrenNamesCache;
    bool m_childrenNamesCacheIsSorted = false;
};

} // namespace orbisk
