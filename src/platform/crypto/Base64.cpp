/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Encode feeds the input in
 * chunks, while Decode first checks length, padding and alphabet itself, then lets OpenSSL
 * translate and cuts off the bytes that padding stood for.
 */
#include "platform/crypto/Base64.h"

#include <limits>

#include <openssl/evp.h>

namespace zorbel {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

void SetError(std::string* error, const char* text) {
    if (error) *error = text;
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // Each started group of three bytes gives four characters: 4 bytes make (4 + 2) / 3 = 2
    // groups, so 8 characters.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock takes an int length; records are far below that, but never let it wrap.
    constexpr std::size_t CHUNK = 3 * (std::size_t(1) << 20);
    std::size_t written = 0;
    // CHUNK is a multiple of three, so only the last chunk can produce '=' padding. The NUL that
    // EVP_EncodeBlock appends is overwritten by the next chunk or falls on the string's own
    // terminator.
    for (std::size_t at = 0; at < bytes.size(); at += CHUNK) {
        std::size_t n = std::min(CHUNK, bytes.size() - at);
        written += std::size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                               bytes.data() + at, int(n)));
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::string* error) {
    if (text.empty()) return std::vector<std::uint8_t>{};
    if (text.size() % 4 != 0) {
        SetError(error, "Base64 length is not a multiple of four");
        return std::nullopt;
    }
    if (text.size() > std::size_t(std::numeric_limits<int>::max())) {
        SetError(error, "Base64 text is too long");
        return std::nullopt;
    }
    // The text has at least four characters here, so looking two back is in range. "QQ==" gives
    // padding 2: three bytes are decoded and one is kept. An '=' anywhere earlier fails the
    // alphabet check.
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) {
            SetError(error, "Base64 text holds a character outside the alphabet");
            return std::nullopt;
        }
    }
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0 || std::size_t(n) != out.size()) {
        SetError(error, "Base64 text could not be decoded");
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the '=' padding as zero bytes.
    out.resize(out.size() - padding);
    return out;
}

} // namespace zorbel
