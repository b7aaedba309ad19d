/*
 * Reads and writes bundle manifests, whose three layouts differ in how a bundle's content is
 * stored: version 0 maps each path to its id, version 1 lists the paths, and version 2 nests them
 * as a tree of folders. The last two store no ids and compute them from the paths. Name and
 * version are handled alike for all, and only the content step is replaced by each layout.
 * Whatever was read, the set holds version 2 records, so it is written as trees.
 */
#include "assets/external/bundle_data.h"

#include "assets/bundles/asset_bundle.h"
#include "core/json/extensions.h"
#include "platform/crypto/crypto.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace orbisk {
namespace {

using qel3::AsInt;
using qel3::AsString;

// Anything but an object is a leaf, and its value is ignored. Null members and empty folders give
// no path: {"a": {"b": 0, "c": null}, "d": {}} yields only "a/b".
void CollectLeaves(const Json& node, const std::string& prefix, std::vector<std::string>& paths)
{
    if (!node.is_object()) {
        // Keys may contain slashes themselves, so {"a/b": 0, "a": {"b": 0}} reaches "a/b" twice.
        // `BundleContent::Add` would throw on the second.
        if (std::ranges::find(paths, prefix) == paths.end())
            paths.push_back(prefix);
        return;
    }
    for (const auto& [key, child] : node.get_object()) {
        if (!child.is_null())
            CollectLeaves(child, prefix.empty() ? std::string(key) : prefix + "/" + std::string(key), paths);
    }
}

// "a/b" and "a/c" become {"a": {"b": 0, "c": 0}}. The zeros are mere placeholders, and the ids are
// left out.
Json ContentTree(const BundleContent& content)
{
    Json tree = JsonObject();
    for (const auto& [path, id] : content) {
        Json* node = &tree;
        std::vector<std::string> segments = Split(path, '/');
        for (std::size_t index = 0; index + 1 < segments.size(); ++index) {
            JsonObject& folder = node->as_object();
            auto member = folder.find(segments[index]);
            // A leaf standing where a folder is needed gives way to an object, since the next step
            // down calls as_object on it.
            if (member == folder.end() || !member->value().is_object())
                member = folder.insert_or_assign(segments[index], JsonObject()).first;
            // The pointer stays good because the rest of this walk inserts only below it, and each
            // path starts again at the root.
            node = &member->value();
        }
        // A path that ends in "/" has an empty last segment: its folders are made, but no leaf.
        if (segments.back().empty())
            LogWarning("Empty node");
        else
            node->as_object()[segments.back()] = 0;
    }
    return tree;
}

Json RecordJson(const IBundleDataContainer& record, Json content)
{
    return JsonObject{
        {"BundleName", record.BundleName()}, {"Version", record.Version()}, {"Content", std::move(content)}};
}

} // namespace

void BundleContent::Add(std::string path, std::string id)
{
    // The index maps a path to its position, so entries may only be appended. It goes first, so
    // that a duplicate throws before the entries change, and it copies the path, which is moved
    // from afterwards.
    if (!m_index.emplace(path, m_entries.size()).second)
        throw InvalidOperationError("The content holds the path twice: " + path);
    m_entries.emplace_back(std::move(path), std::move(id));
}

// The result points into the entries, so do not hold it across an `Add`. Null means an unknown
// path.
const std::string* BundleContent::Find(std::string_view path) const
{
    const auto found = m_index.find(path);
    return found == m_index.end() ? nullptr : &m_entries[found->second].second;
}

// "x/icons.b" at version 3 gives "icons_3" and the package extension, so versions of one bundle do
// not share a local name.
std::string IBundleDataContainer::GetLocalPackageName() const
{
    return FileNameWithoutExtension(BundleName()) + "_" + std::to_string(Version()) + BundleData::PACKAGE_EXT;
}

std::string IBundleDataContainer::GetRemotePackageName() const
{
    return FileNameWithoutExtension(BundleName()) + BundleData::PACKAGE_EXT;
}

std::string BundleData::CalculateSHA1(std::string_view text)
{
    return ToUpper(ToHex(Sha1(text)));
}

// The hash covers the whole path, so files of one name in different folders get different ids. It
// is taken of the exact text: a change of case in the path changes the id.
std::string AssetIdOf(std::string_view path)
{
    return ToLower(BundleData::CalculateSHA1(path)) + FileNameWithoutExtension(path);
}

Json BundleData::Serialize() const
{
    return RecordJson(*this, SerializeContent());
}

void BundleData::Deserialize(const Json& json)
{
    m_bundleName = AsString(Member(json, "BundleName"));
    m_version = AsInt(Member(json, "Version"));
    m_content = DeserializeContent(Member(json, "Content"));
}

Json BundleData::SerializeContent() const
{
    JsonObject content;
    for (const auto& [path, id] : m_content)
        content[path] = id;
    return content;
}

BundleContent BundleData::DeserializeContent(const Json& json) const
{
    BundleContent content;
    for (const auto& [path, id] : AsObject(json))
        content.Add(std::string(path), AsString(id));
    return content;
}

Json BundleDataV1::SerializeContent() const
{
    JsonArray paths;
    for (const auto& entry : m_content)
        paths.emplace_back(entry.first);
    return paths;
}

BundleContent BundleDataV1::DeserializeContent(const Json& json) const
{
    BundleContent content;
    for (const Json& each : AsArray(json)) {
        std::string path = AsString(each);
        std::string id = AssetIdOf(path);
        content.Add(std::move(path), std::move(id));
    }
    return content;
}

Json BundleDataV2::SerializeContent() const
{
    return ContentTree(m_content);
}

BundleContent BundleDataV2::DeserializeContent(const Json& json) const
{
    std::vector<std::string> paths;
    CollectLeaves(json, "", paths);
    BundleContent content;
    for (std::string& path : paths) {
        std::string id = AssetIdOf(path);
        content.Add(std::move(path), std::move(id));
    }
    return content;
}

BundlesData BundlesData::Deserialize(const Json& json, int version)
{
    BundlesData set;
    for (const Json& element : AsArray(Member(json, "Data"))) {
        BundleRecord record;
        switch (version) {
        case 0:
            record = std::make_shared<BundleData>();
            break;
        case 1:
            record = std::make_shared<BundleDataV1>();
            break;
        case 2:
            record = std::make_shared<BundleDataV2>();
            break;
        default:
            throw FormatError("No reader for bundle manifests of version " + std::to_string(version));
        }
        record->Deserialize(element);
        // Older records are converted here. Ids read from version 0 are handed on, but a tree does
        // not store them, so after writing and reading back they are those of `AssetIdOf`.
        if (version != 2)
            record = std::make_shared<BundleDataV2>(record->BundleName(), record->Version(), record->Content());
        set.Data.push_back(std::move(record));
    }
    return set;
}

Json BundlesData::Serialize() const
{
    JsonArray records;
    for (const BundleRecord& each : Data)
        records.push_back(each->Serialize());
    return JsonObject{{"Data", std::move(records)}};
}

// `name` is the file name without folders or extension, in exact case, and the first match wins. A
// miss is remembered as null too, so a record put into `Data` later stays unfound under a name
// already asked for.
BundleRecord BundlesData::operator[](const std::string& name)
{
    if (const auto known = m_requestsCache.find(name); known != m_requestsCache.end())
        return known->second;
    BundleRecord found;
    for (const BundleRecord& each : Data) {
        if (FileNameWithoutExtension(each->BundleName()) == name) {
            found = each;
            break;
        }
    }
    m_requestsCache.emplace(name, found);
    return found;
}

// Takes the full bundle name, unlike the lookup: a record found as "icons" may have to be removed
// as "x/icons.b". An unknown name changes nothing.
void BundlesData::RemoveBundle(std::string_view name)
{
    const auto found = std::ranges::find_if(Data, [&](const BundleRecord& each) { return each->BundleName() == name; });
    if (found == Data.end())
        return;
    // A remembered lookup must not hand out the removed record.
    std::erase_if(m_requestsCache, [&](const auto& entry) { return entry.second == *found; });
    // Goes last, as the step above still compares with the record that `found` points to.
    Data.erase(found);
}

} // namespace orbisk
