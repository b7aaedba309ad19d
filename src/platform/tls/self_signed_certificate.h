#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orbisk {

/// A certificate and its private key, as PEM files. Clients trust it by taking the certificate as an extra CA file.
struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

/// The certificate kept in `folder`. If there is none, or it is about to expire, makes one for `hosts` (names and IP
/// addresses), which takes about a millisecond. Only the user can read the key. Throws if the files cannot be written.
CertificateFiles EnsureSelfSignedCertificate(const std::filesystem::path& folder,
                                             const std::vector<std::string>& hosts = {"localhost", "127.0.0.1", "::1"});

} // namespace orbisk
