#include "assets/bundles/bundle_cache.h"

#include "assets/bundles/bundle_archive.h"

#include "platform/crypto/crypto.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/identity/uri.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"

namespace orbisk {
namespace fs = std::filesystem;
namespace {

/// A download that comes cut short, or as another build, is tried once more before it counts as failed.
constexpr int DOWNLOAD_ATTEMPTS = 2;

/// Why `bytes` cannot be the bundle asked for, or empty if they can: they must be a whole bundle, and the build of
/// `digest` when one is known.
std::string FaultOf(const std::string& bytes, const std::string& digest)
{
    if (!digest.empty() && !EqualsIgnoreCase(ToHex(Md5(bytes)), digest))
        return "it is not the build of the digest " + digest;
    try {
        BundleArchive::Read(bytes);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace

BundleCache& BundleCache::Instance()
{
    return Runtime::Get<BundleCache>();
}

BundleCache::BundleCache() : BundleCache(AppPaths::Instance().Cache() / "bundles") {}

BundleCache::BundleCache(fs::path folder) : m_folder(std::move(folder)) {}

bool BundleCache::IsValid() const
{
    std::error_code error;
    return !fs::exists(m_folder, error) || fs::is_directory(m_folder, error);
}

fs::path BundleCache::FileOf(const std::string& url, const std::string& version) const
{
    return m_folder / (ToHex(Sha256(url)) + "_" + SafeFileName(version));
}

fs::path BundleCache::DigestFileOf(const std::string& url, const std::string& version) const
{
    return FileOf(url, version) += ".sha256";
}

bool BundleCache::Contains(const std::string& url, const std::string& version) const
{
    return Read(url, version).has_value();
}

std::optional<std::string> BundleCache::Read(const std::string& url, const std::string& version) const
{
    auto bytes = TryReadFile(FileOf(url, version));
    // A copy that a crash or the disk spoiled counts as none, so that the next download replaces it.
    if (bytes && TryReadFile(DigestFileOf(url, version)) != ToHex(Sha256(*bytes))) {
        LogWarning("The kept copy of " + url + " is damaged; it will be downloaded again");
        return std::nullopt;
    }
    return bytes;
}

void BundleCache::Store(const std::string& url, const std::string& version, const std::string& bytes)
{
    // The digest goes last: a copy without its digest, or with an older one, is not read.
    Guarded("Keeping a downloaded bundle", [&] {
        WriteFileAtomically(FileOf(url, version), bytes);
        WriteFileAtomically(DigestFileOf(url, version), ToHex(Sha256(bytes)));
    });
}

void BundleCache::Clear()
{
    std::error_code error;
    fs::remove_all(m_folder, error);
    if (error)
        LogError("The bundle cache cannot be cleared: " + error.message());
}

Task BundleCache::Fetch(std::string url, std::string version, std::shared_ptr<BundleFetch> result, std::string digest)
{
    BundleCache& cache = Instance();
    if (auto kept = cache.Read(url, version)) {
        const std::string fault = FaultOf(*kept, digest);
        if (fault.empty()) {
            result->bytes = std::move(kept);
            result->fromCache = true;
            result->done = true;
            co_return;
        }
        LogWarning("The kept copy of " + url + " is not usable (" + fault + "); it will be downloaded again");
    }
    const auto uri = Uri::TryParse(url);
    if (!uri || uri->Scheme() != "https") {
        result->error = "Refused to download a bundle other than over HTTPS: " + url;
        result->done = true;
        co_return;
    }
    for (int attempt = 1; attempt <= DOWNLOAD_ATTEMPTS && !result->done; ++attempt) {
        auto download = std::make_shared<BundleFetch>();
        auto request = Make<HttpRequest>(*uri);
        request->OnFinished.Add(Callback<const HttpRequestPtr&, const HttpResponsePtr&>::Unowned(
            [download](const HttpRequestPtr& finished, const HttpResponsePtr& response) {
                if (IsSuccess(response) && response->StatusCode() != HTTP_NOT_MODIFIED)
                    download->bytes = response->Text();
                else if (response)
                    download->error = "HTTP/1.1 " + std::to_string(response->StatusCode()) + " " + response->Message();
                else
                    download->error = finished->ErrorText().empty() ? "No answer" : finished->ErrorText();
                download->done = true;
            }));
        request->Send();
        while (!download->done)
            co_await NextFrame();
        if (!download->bytes) {
            *result = std::move(*download);
        } else if (const std::string fault = FaultOf(*download->bytes, digest); !fault.empty()) {
            // Not kept, so that the next request downloads it again.
            result->error = "The download of " + url + " is not usable: " + fault;
            result->done = attempt == DOWNLOAD_ATTEMPTS;
        } else {
            cache.Store(url, version, *download->bytes);
            *result = std::move(*download);
        }
    }
}

} // namespace orbisk
