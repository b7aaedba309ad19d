#pragma once

#include "platform/crypto/bytes.h"

namespace orbisk {

/// For text, wrap these: `ToHex(Md5(text))`.
Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);

/// AES-CBC with PKCS#7 padding. The key has 16, 24 or 32 bytes and `iv` 16; otherwise they throw ArgumentError.
Bytes AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv);
/// Throws FormatError if the length or the padding is wrong.
Bytes AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv);

Bytes SecureRandomBytes(std::size_t count);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(ByteView left, ByteView right);
/// Overwrites a secret in memory in a way that the compiler cannot leave out, then empties it.
void WipeSecret(std::string& secret);

} // namespace orbisk
