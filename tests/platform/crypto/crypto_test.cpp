/*
 * Compares digests, AES-CBC and Base64 with fixed expected text, then checks that damaged input
 * raises FormatError and that keys or vectors of a wrong length raise ArgumentError.
 */
#include "platform/crypto/crypto.h"
#include "platform/errors.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

TEST(Crypto, DigestsMatchThePublishedVectors)
{
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha256(Bytes())), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Crypto, AesCbcMatchesNistAndRefusesDamage)
{
    const Bytes key = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");

    Bytes cipher = AesCbcEncrypt(plain, key, iv);
    // The 16-byte plain text fills its block, so padding adds a second one: 32 known hex digits,
    // then 32 of any value.
    EXPECT_THAT(ToHex(cipher), testing::MatchesRegex("4f021db243bc633d7178183a9fa071e8.{32}"));
    EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), plain);

    // In CBC, flipping a bit of byte 15 flips the same bit in the last byte of the second plain
    // block, which is padding.
    cipher[15] ^= 0x40;
    EXPECT_THROW(AesCbcDecrypt(cipher, key, iv), FormatError);
    EXPECT_THROW(AesCbcDecrypt("short", key, iv), FormatError);
    EXPECT_THROW(AesCbcEncrypt(plain, "short", iv), ArgumentError);
    EXPECT_THROW(AesCbcEncrypt(plain, key, "short"), ArgumentError);
}

TEST(Crypto, Base64IsPaddedAndStrict)
{
    // The explicit length 4 keeps the two NUL bytes, which would otherwise end the string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xFB\xFF\0\0", 4}, "+/8AAA=="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(plain), encoded);
        EXPECT_EQ(BytesToString(FromBase64(encoded)), plain);
    }
    EXPECT_EQ(BytesToString(FromBase64("Zm\r\n9v ")), "foo");
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9-"})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
}

} // namespace
} // namespace orbisk::test
