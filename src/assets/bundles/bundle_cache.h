#pragma once

#include "platform/runtime/task.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace orbisk {

/// The outcome of `BundleCache::Fetch`, filled in when `done` is set.
struct BundleFetch {
    bool done = false;
    /// Null after an error.
    std::optional<std::string> bytes;
    std::string error;
    bool fromCache = false;
};

/// Downloaded bundles, kept on the device across runs under their address and a version: the 128-bit hash from the
/// bundle list, or the version number of a manifest record. Each copy is kept with a digest of its own, and one that no
/// longer matches counts as not kept. Downloads
/// go over HTTPS only, with the certificate checked as for every request, so that nobody between here and the server
/// can hand the pupil another bundle.
///
/// A service of the runtime, in the cache folder. Main thread only.
class BundleCache {
public:
    static BundleCache& Instance();
    BundleCache();
    explicit BundleCache(std::filesystem::path folder);

    /// False when the folder cannot be used; `Clear` may mend it.
    bool IsValid() const;
    /// Always ready here: the cache needs no preparation. Kept as a question so that callers need not know.
    bool IsReady() const { return true; }
    bool Contains(const std::string& url, const std::string& version) const;
    std::optional<std::string> Read(const std::string& url, const std::string& version) const;
    void Store(const std::string& url, const std::string& version, const std::string& bytes);
    /// Everything that every content manager and the provider downloaded.
    void Clear();

    /// The bundle of `url` at `version`: from the cache, or else downloaded and then stored. Only a whole bundle is
    /// taken, and, given the MD5 `digest` of its bytes in hexadecimal, only that build: a kept copy that is not is
    /// downloaded again, and a download that is not is never kept.
    static Task Fetch(std::string url, std::string version, std::shared_ptr<BundleFetch> result,
                      std::string digest = {});

private:
    std::filesystem::path FileOf(const std::string& url, const std::string& version) const;
    std::filesystem::path DigestFileOf(const std::string& url, const std::string& version) const;

    std::filesystem::path m_folder;
};

} // namespace orbisk
