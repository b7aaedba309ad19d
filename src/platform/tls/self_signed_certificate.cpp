/*
 * Keeps a server certificate and its key in a folder and makes a new pair when the stored one will
 * not do. IsUsable loads both files and checks that they belong together and stay valid for
 * another week. Otherwise a fresh P-256 key signs its own certificate in Sign, and WritePem stores
 * first the key and then the certificate. Require turns failed steps into exceptions.
 */
#include "platform/tls/self_signed_certificate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace orbisk {
namespace {

namespace fs = std::filesystem;

constexpr long DAY_SECONDS = 24 * 60 * 60;
constexpr long LIFETIME_DAYS = 825;

// unique_ptr wants a deleter type, so the free function is wrapped in a lambda without state. It
// is not called for null.
template <class T, auto FREE>
using Handle = std::unique_ptr<T, decltype([](T* object) { FREE(object); })>;
using Certificate = Handle<X509, X509_free>;
using Key = Handle<EVP_PKEY, EVP_PKEY_free>;
using Stream = Handle<BIO, BIO_free>;

// `step` continues the sentence after "failed to", so it starts with a verb.
void Require(bool succeeded, const std::string& step)
{
    if (!succeeded)
        throw std::runtime_error("Cannot make a certificate: failed to " + step);
}

std::string AlternativeNames(const std::vector<std::string>& hosts)
{
    std::string names;
    for (const std::string& host : hosts) {
        // Large enough for either family; only whether the text parses matters.
        in6_addr address{};
        const bool isAddress =
            inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
        names += std::string(names.empty() ? "" : ",") + (isAddress ? "IP:" : "DNS:") + host;
    }
    return names;
}

void AddExtension(X509* certificate, int id, const std::string& value)
{
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()));
    // X509_add_ext adds a copy, so the handle still frees its own.
    Require(extension && X509_add_ext(certificate, extension.get(), -1), "add " + value);
}

Certificate Sign(EVP_PKEY* key, const std::vector<std::string>& hosts)
{
    Certificate certificate(X509_new());
    X509* raw = certificate.get();
    Require(raw, "allocate");
    X509_set_version(raw, X509_VERSION_3);

    const Handle<BIGNUM, BN_free> serial(BN_new());
    // With the top bit set, the number is positive, never zero, and fits 16 bytes.
    Require(serial && BN_rand(serial.get(), 127, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
                BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(raw)),
            "draw a serial number");

    // Valid since yesterday, for clients whose clock is behind.
    X509_gmtime_adj(X509_getm_notBefore(raw), -DAY_SECONDS);
    // Counted from now, so the whole period is 826 days.
    X509_gmtime_adj(X509_getm_notAfter(raw), LIFETIME_DAYS * DAY_SECONDS);

    X509_NAME* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Orbisk school server"),
                               -1, -1, 0);
    // The subject must be filled in before this, since the issuer is a copy of it. Equal names
    // mark the certificate as self-issued.
    X509_set_issuer_name(raw, name);
    X509_set_pubkey(raw, key);
    AddExtension(raw, NID_subject_alt_name, AlternativeNames(hosts));
    AddExtension(raw, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(raw, NID_ext_key_usage, "serverAuth");
    // Comes last because the signature covers everything set above. Success returns the size of
    // the signature.
    Require(X509_sign(raw, key, EVP_sha256()) > 0, "sign");
    return certificate;
}

// Writes next to the target and then renames, so that `path` never holds half a file.
template <class Writer>
void WritePem(const fs::path& path, mode_t mode, Writer write)
{
    const fs::path partial = path.string() + ".partial";
    // O_EXCL refuses an existing file, so the remains of an interrupted run must go first.
    fs::remove(partial);
    // The mode applies from creation, so the key is at no time open to others.
    const int file = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    Require(file >= 0, "create " + partial.string());
    const Stream stream(BIO_new_fd(file, BIO_CLOSE));
    Require(stream && write(stream.get()) == 1, "write " + partial.string());
    fs::rename(partial, path);
}

bool IsUsable(const CertificateFiles& files)
{
    const Stream certificateFile(BIO_new_file(files.certificate.c_str(), "r"));
    const Stream keyFile(BIO_new_file(files.privateKey.c_str(), "r"));
    if (!certificateFile || !keyFile)
        return false;
    const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    time_t nextWeek = time(nullptr) + 7 * DAY_SECONDS;
    // The comparison gives 0 on an error, which counts as unusable too.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_time(X509_get0_notAfter(certificate.get()), &nextWeek) > 0;
}

} // namespace

CertificateFiles EnsureSelfSignedCertificate(const fs::path& folder, const std::vector<std::string>& hosts)
{
    CertificateFiles files{folder / "certificate.pem", folder / "private_key.pem"};
    if (IsUsable(files))
        return files;

    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Require(key != nullptr, "generate a key");
    const Certificate certificate = Sign(key.get(), hosts);

    fs::create_directories(folder);
    // The key goes first. If the run stops before the certificate is written, the pair does not
    // match and the next call makes a new one. It is stored unencrypted, so the file mode is what
    // guards it.
    WritePem(files.privateKey, 0600, [&](BIO* stream) {
        return PEM_write_bio_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePem(files.certificate, 0644, [&](BIO* stream) { return PEM_write_bio_X509(stream, certificate.get()); });
    return files;
}

} // namespace orbisk
