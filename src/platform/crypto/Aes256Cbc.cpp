/*
 * Encrypts and decrypts whole byte buffers through OpenSSL's EVP calls. Both public methods end in
 * Run, which sets up a fresh context, processes the input, finishes the last block and trims the
 * output to the bytes written. A failure yields nullopt and a reason through SetError, and no
 * partial output is returned.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <limits>
#include <memory>

#include <openssl/evp.h>

namespace zorbel {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void SetError(std::string* error, const char* text) {
    if (error) *error = text;
}

// One pass of the cipher in either direction; PKCS#7 padding is OpenSSL's default for CBC.
std::optional<std::vector<std::uint8_t>> Run(bool encrypt, std::span<const std::uint8_t> in,
                                             const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv,
                                             std::string* error) {
    // EVP_CipherUpdate takes an int length. Keeping one block below the limit means the padded
    // output size still fits an int as well.
    if (in.size() > std::size_t(std::numeric_limits<int>::max()) - Aes256Cbc::BLOCK_SIZE) {
        SetError(error, "cipher input is too long");
        return std::nullopt;
    }
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        SetError(error, "cipher could not be set up");
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of plaintext become 32,
    // within the 36 allocated here.
    std::vector<std::uint8_t> out(in.size() + Aes256Cbc::BLOCK_SIZE);
    int n = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), int(in.size())) != 1) {
        SetError(error, "cipher failed");
        return std::nullopt;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        SetError(error,
                 encrypt ? "cipher failed" : "bad padding after decryption (wrong key or damaged text)");
        return std::nullopt;
    }
    out.resize(std::size_t(n) + std::size_t(tail));
    return out;
}

} // namespace

std::optional<std::vector<std::uint8_t>>
Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain, const Key& key, const Iv& iv, std::string* error) {
    return Run(true, plain, key, iv, error);
}

std::optional<std::vector<std::uint8_t>>
Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher, const Key& key, const Iv& iv, std::string* error) {
    // Padding makes the ciphertext of even an empty plaintext one full block, so zero length is an
    // error here, not an empty result.
    if (cipher.empty() || cipher.size() % BLOCK_SIZE != 0) {
        SetError(error, "ciphertext is not a whole number of blocks");
        return std::nullopt;
    }
    return Run(false, cipher, key, iv, error);
}

} // namespace zorbel
