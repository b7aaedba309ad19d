/*
 * Converts the record of one bundle between JSON and the struct, and brings its hash to a single
 * spelling on the way in.
 */
#include "assets/provider/asset_bundle_update_info.h"

#include "platform/crypto/bytes.h"
#include "platform/errors.h"
#include "platform/json/json_convert.h"

namespace orbisk {

std::string ReadHash128(std::string_view text)
{
    // Decoding and encoding again both checks the digits and levels their case: 32 digits make 16
    // bytes, and "AB" comes out as "ab".
    const auto bytes = TryFromHex(text);
    if (!bytes || bytes->size() != 16)
        throw FormatError("Not a 128-bit hash: " + std::string(text));
    return ToHex(*bytes);
}

AssetBundleUpdateInfo AssetBundleUpdateInfo::Deserialize(const Json& json)
{
    AssetBundleUpdateInfo info{Read<std::string>(json, "Name"),
                               Read<std::string>(json, "Uri"),
                               ReadHash128(Read<std::string>(json, "AssetHash")),
                               {}};
    const Json& dependencies = Member(json, "Dependencies");
    if (dependencies.is_array()) {
        for (const Json& each : dependencies.get_array())
            info.Dependencies.push_back(As<std::string>(each));
    }
    return info;
}

JsonObject AssetBundleUpdateInfo::Serialize() const
{
    JsonArray dependencies;
    for (const std::string& each : Dependencies)
        dependencies.emplace_back(each);
    // These are the keys that Deserialize reads, so a stored record can be read back; a key has to
    // change in both places.
    return {{"Name", Name}, {"Uri", Uri}, {"AssetHash", AssetHash}, {"Dependencies", std::move(dependencies)}};
}

} // namespace orbisk
