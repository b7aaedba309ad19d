/*
 * Wraps OpenSSL's digests, AES in CBC mode, random bytes and the handling of secrets in memory.
 * Both AES directions share one routine, which differs only in the flag passed to the library.
 * Failures come out as exceptions: ArgumentError for a wrong key or vector size, FormatError when
 * the cipher's last step fails, and Error for other failed library calls that are checked.
 */
#include "platform/crypto/crypto.h"

#include "platform/errors.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace orbisk {
namespace {

constexpr std::size_t AES_BLOCK_BYTES = 16;

// The values are those that EVP_CipherInit expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Check(int result)
{
    if (result != 1)
        throw Error("The cryptography library failed");
}

Bytes Digest(ByteView data, const EVP_MD* algorithm)
{
    Bytes digest(EVP_MD_get_size(algorithm));
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr));
    return digest;
}

const EVP_CIPHER* AesCbcFor(ByteView key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw ArgumentError("An AES key has 16, 24 or 32 bytes");
    }
}

Bytes AesCbc(Direction direction, ByteView input, ByteView key, ByteView iv)
{
    if (iv.size() != AES_BLOCK_BYTES)
        throw ArgumentError("An AES initialisation vector has 16 bytes");
    // The owner frees the context on the throwing paths too.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit(context.get(), AesCbcFor(key), key.data(), iv.data(), static_cast<int>(direction)));

    // Padding adds 1 to 16 bytes when encrypting, so the output can outgrow the input by up to one
    // block.
    Bytes output(input.size() + AES_BLOCK_BYTES);
    int bodySize = 0;
    int tailSize = 0;
    Check(EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size())));
    if (EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize) != 1) {
        // Left in this thread's queue, the error would be blamed on its next TLS call.
        ERR_clear_error();
        throw FormatError("The data cannot be decrypted with this key");
    }
    // Encrypting 20 bytes gives a body of 16 and a tail of 16; decrypting those 32 gives 16 and 4.
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

Bytes Md5(ByteView data)
{
    return Digest(data, EVP_md5());
}

Bytes Sha1(ByteView data)
{
    return Digest(data, EVP_sha1());
}

Bytes Sha256(ByteView data)
{
    return Digest(data, EVP_sha256());
}

Bytes AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv)
{
    return AesCbc(Direction::Encrypt, plain, key, iv);
}

Bytes AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv)
{
    return AesCbc(Direction::Decrypt, cipher, key, iv);
}

Bytes SecureRandomBytes(std::size_t count)
{
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)));
    return bytes;
}

// The sizes must match first, as the comparison reads left.size() bytes from both. Its running
// time does not depend on where the contents differ.
bool SecretsEqual(ByteView left, ByteView right)
{
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

void WipeSecret(std::string& secret)
{
    // Must come before clear, which sets the size to 0 and would leave nothing to overwrite.
    // Unlike a plain memset, this call is not optimised away.
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

} // namespace orbisk
