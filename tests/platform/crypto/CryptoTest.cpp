/*
 * Checks Base64 and AES-256-CBC with fixed vectors, round trips and damaged input. Two helpers
 * turn hex and text literals into byte vectors, which the tests send through the encoder or cipher
 * and back. A refused input shows as a false result, with the reason in an error string that the
 * caller may leave out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"

namespace zorbel {
namespace {

std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    // Takes two digits per byte, so "0f10" gives 15 and 16; a lone last digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
    // Covers each byte value once. As 256 is 85 groups of three plus one byte, the text also ends
    // in "==".
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[std::size_t(i)] = std::uint8_t(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RefusesAnythingButStrictBase64) {
    // The cases cover wrong lengths, padding before the end, a single digit that carries only 6
    // bits ("Z==="), whitespace, and characters outside the alphabet, among them bytes that are
    // negative where char is signed.
    for (const char* bad : {"Zg=", "Zm9vY", "Zg=a", "Z===", "====", "Zm9v\n", "Zm 9v",
                            "Zg==Zg==", "Zm9v!A==", "\xff\xff\xff\xff"}) {
        std::string error;
        EXPECT_FALSE(Base64::Decode(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Aes256Cbc, MatchesTheStandardVectorAndPadsWithPkcs7) {
    Aes256Cbc::Key key;
    Aes256Cbc::Iv iv;
    auto k = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    auto v = FromHex("000102030405060708090a0b0c0d0e0f");
    std::copy(k.begin(), k.end(), key.begin());
    std::copy(v.begin(), v.end(), iv.begin());
    auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = Aes256Cbc::Encrypt(plain, key, iv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u); // a whole block of padding follows a whole block of text
    EXPECT_EQ(std::vector<std::uint8_t>(cipher->begin(), cipher->begin() + 16),
              FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(Aes256Cbc::Decrypt(*cipher, key, iv), plain);

    // Padding adds 1 to 16 bytes, so 0 and 15 bytes give 16, 17 give 32 and 1000 give 1008. The
    // size 0 also tells an empty result from a refused one.
    for (std::size_t n : {0u, 1u, 15u, 17u, 1000u}) {
        std::vector<std::uint8_t> text(n, 'x');
        auto c = Aes256Cbc::Encrypt(text, key, iv);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->size(), (n / 16 + 1) * 16);
        EXPECT_EQ(Aes256Cbc::Decrypt(*c, key, iv), text);
    }
}

TEST(Aes256Cbc, RefusesBrokenCiphertext) {
    Aes256Cbc::Key key{};
    Aes256Cbc::Iv iv{};
    auto cipher = *Aes256Cbc::Encrypt(Bytes("a secret of some length"), key, iv);
    Aes256Cbc::Key other = key;
    other[31] = 1;
    std::string error;
    // CBC has no integrity check, so a wrong key shows only as bad padding, which can look valid
    // by chance. Key, iv and text are constants here, so the outcome repeats in each run; check it
    // again after changing one of them.
    EXPECT_FALSE(Aes256Cbc::Decrypt(cipher, other, iv, &error));
    EXPECT_NE(error.find("padding"), std::string::npos);
    EXPECT_FALSE(Aes256Cbc::Decrypt({cipher.data(), cipher.size() - 1}, key, iv, &error));
    EXPECT_NE(error.find("whole number of blocks"), std::string::npos);
    // Even an empty text encrypts to one block of padding, so an empty ciphertext cannot come from
    // Encrypt.
    EXPECT_FALSE(Aes256Cbc::Decrypt({}, key, iv));
}

} // namespace
} // namespace zorbel
