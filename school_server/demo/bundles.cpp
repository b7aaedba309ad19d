#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"
#include "school_server/demo/seed.h"

namespace orbisk::school {
namespace {

/// The school's bundles, built from the tables beside this file.
struct BundleRow {
    const char* name;
    std::int64_t buildTime;
};

constexpr BundleRow BUNDLES[] = {{"a_icons_sd", SCHOOL_BUNDLES_BUILD_TIME}};

/// A bundle as the service keeps it: the file, and a container of "bundleman" that the client's query finds.
void PutBundle(School& school, const std::string& name, std::int64_t buildTime, std::string bytes)
{
    // Upper case, as the service writes it, so that no hash passes for a uuid.
    const std::string hash = ToUpper(ToHex(Md5(bytes)));
    const std::string file = school
                                 .PutFile({.uuid = UuidOf("bundle/" + name + "/" + hash),
                                           .name = name,
                                           .bytes = std::move(bytes),
                                           .owner = "bundleman"})
                                 .uuid;
    const JsonObject platform{{"uuid", file}, {"asset_file_hash", hash}, {"dependencies", JsonArray()}};
    school.Put({.uuid = UuidOf("bundle/" + name),
                .name = name,
                .owner = "bundleman",
                .perm = PUBLIC,
                .type = payload::ASSET_BUNDLE,
                .value = {{"sv", 0},
                          {"name", name},
                          {"build_time", buildTime},
                          {"standalonewindows", platform},
                          {"android", platform}}});
}

} // namespace

void SeedBundles(const Seeding& seeding)
{
    for (const BundleRow& bundle : BUNDLES) {
        PutBundle(seeding.school, bundle.name, bundle.buildTime,
                  ReadFile(std::filesystem::path(SCHOOL_BUNDLES_FOLDER) / bundle.name));
    }
}

} // namespace orbisk::school
