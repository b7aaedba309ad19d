#pragma once

#include "assets/bundles/asset.h"
#include "assets/bundles/bundle_archive.h"

#include <typeinfo>
#include <vector>

namespace orbisk {

/// A bundle that is loaded: its entries, and the assets made of them. Main thread only.
///
/// The asset named N is the entry whose file name, without its extension, is N; what it becomes depends on the
/// extension: ".atlas" a sprite atlas (JSON: {"sprites": {name: {"file": path, "border": [l, t, r, b]}}}), a picture
/// a texture, ".template" a template, ".txt", ".json" and ".xml" a text, anything else its bytes.
class AssetBundle {
public:
    explicit AssetBundle(BundleArchive archive) : m_archive(std::move(archive)) {}

    const std::string& Name() const { return m_archive.name; }
    bool Contains(std::string_view path) const { return m_archive.entries.contains(path); }

    /// The same object for every call with one name, which matches ignoring case. Null when there is no such entry or
    /// it cannot be decoded, which is logged.
    AssetPtr LoadAsset(const std::string& name);
    /// The asset of one entry, by its path.
    AssetPtr LoadEntry(const std::string& path);

private:
    AssetPtr Decode(const std::string& path, const std::string& content) const;
    AssetPtr DecodeAtlas(const std::string& path, const std::string& content) const;

    BundleArchive m_archive;
    std::map<std::string, AssetPtr, std::less<>> m_assets;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

/// Every bundle that is loaded in the process, by name; what the provider and the content managers share.
/// A service of the runtime. Main thread only.
class LoadedBundles {
public:
    static LoadedBundles& Instance();

    /// The first loaded bundle whose name equals `name` ignoring case.
    AssetBundlePtr Find(std::string_view name) const;
    const std::vector<AssetBundlePtr>& All() const { return m_bundles; }

    /// Throws InvalidOperationError when a bundle of that name is loaded already, as two copies of one bundle would
    /// be ambiguous.
    void Add(const AssetBundlePtr& bundle);
    /// Assets taken from it stay alive with their holders.
    void Unload(const AssetBundlePtr& bundle);

private:
    std::vector<AssetBundlePtr> m_bundles;
};

/// The file name without folders and without the last extension: "a/b.c.d" gives "b.c", "a/b" gives "b".
std::string FileNameWithoutExtension(std::string_view path);
/// From the last "." of the whole path, the dot included; empty without one. "a.b/c" gives ".b/c".
std::string PathExtension(std::string_view path);

} // namespace orbisk
