#pragma once

#include "platform/json/json.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orbisk {

/// Asset paths of a bundle, each with the id under which the bundle stores it, in the order they were added.
class BundleContent {
public:
    using Entry = std::pair<std::string, std::string>;

    /// Throws InvalidOperationError for a path that is there already.
    void Add(std::string path, std::string id);
    const std::string* Find(std::string_view path) const;
    bool Contains(std::string_view path) const { return Find(path) != nullptr; }
    std::size_t Size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    bool operator==(const BundleContent& other) const { return m_entries == other.m_entries; }

private:
    std::vector<Entry> m_entries;
    std::map<std::string, std::size_t, std::less<>> m_index;
};

/// One bundle of a manifest: its file below the content root, its version and its content.
class IBundleDataContainer {
public:
    virtual ~IBundleDataContainer() = default;

    virtual const BundleContent& Content() const = 0;
    virtual int Version() const = 0;
    /// As a rule the platform, "/", the bundle's name and ".kiln3d".
    virtual const std::string& BundleName() const = 0;
    /// The name without extension, "_", the version and ".kilnpackage".
    std::string GetLocalPackageName() const;
    /// The name without extension and ".kilnpackage".
    std::string GetRemotePackageName() const;
    virtual Json Serialize() const = 0;
    void Deserialize(std::string_view text) { Deserialize(ParseJson(text)); }
    virtual void Deserialize(const Json& json) = 0;
    std::string ToJson() const { return WriteJson(Serialize()); }
};

using BundleRecord = std::shared_ptr<IBundleDataContainer>;

/// The record of a version-0 document, whose content names each asset's id.
class BundleData : public IBundleDataContainer {
public:
    static constexpr char PACKAGE_EXT[] = ".kilnpackage";

    BundleData() = default;
    BundleData(std::string name, int version, BundleContent content)
        : m_bundleName(std::move(name)), m_version(version), m_content(std::move(content))
    {}

    const BundleContent& Content() const override { return m_content; }
    int Version() const override { return m_version; }
    const std::string& BundleName() const override { return m_bundleName; }
    Json Serialize() const override;
    using IBundleDataContainer::Deserialize;
    void Deserialize(const Json& json) override;

    /// The SHA-1 digest of the UTF-8 bytes of `text` as 40 upper-case hexadecimal digits.
    static std::string CalculateSHA1(std::string_view text);

protected:
    /// The version's own form of "Content".
    virtual Json SerializeContent() const;
    virtual BundleContent DeserializeContent(const Json& content) const;

    std::string m_bundleName;
    int m_version = 1;
    BundleContent m_content;
};

/// The record of a version-1 document: "Content" lists the paths, and ids follow from them.
class BundleDataV1 : public BundleData {
public:
    using BundleData::BundleData;

protected:
    Json SerializeContent() const override;
    BundleContent DeserializeContent(const Json& content) const override;
};

/// The record of the current version: "Content" is a tree of the paths' segments with 0 at each leaf.
class BundleDataV2 : public BundleData {
public:
    using BundleData::BundleData;

protected:
    Json SerializeContent() const override;
    BundleContent DeserializeContent(const Json& content) const override;
};

/// The id under which a bundle stores the asset of `path`: the path's SHA-1 in lower-case hex, then its file name
/// without extension.
std::string AssetIdOf(std::string_view path);

/// The records of one platform, in document order.
class BundlesData {
public:
    std::vector<BundleRecord> Data;

    /// Each record is read in the form of `version` and becomes a record of the current version.
    static BundlesData Deserialize(const Json& json, int version);
    static BundlesData Deserialize(std::string_view text, int version) { return Deserialize(ParseJson(text), version); }
    Json Serialize() const;
    std::string ToJson() const { return WriteJson(Serialize()); }

    /// The first record whose bundle file name, without extension, is `name`; hits and misses are remembered.
    BundleRecord operator[](const std::string& name);
    /// The first record whose `BundleName` is `name`.
    void RemoveBundle(std::string_view name);

private:
    std::map<std::string, BundleRecord, std::less<>> m_requestsCache;
};

} // namespace orbisk
