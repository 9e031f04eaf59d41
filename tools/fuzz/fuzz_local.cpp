// Fuzzes the stored-text decode path: Base64, AES-256-CBC with PKCS#7 under the build's key, then JSON.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Log.h"
#include "platform/crypto/Aes256Cbc.h"
#include "progress/GameDataJson.h"
#include "progress/LocalStorage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged by the million here: keep them off the console (no level is above this).
    zorbel::Log::SetConsoleLevel(zorbel::LogLevel(int(zorbel::LogLevel::Error) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    // The input as stored text...
    LocalStorage::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    // ...and as raw ciphertext, so the fuzzer reaches the cipher and the JSON behind it without first
    // having to find valid Base64.
    std::size_t whole = size - size % Aes256Cbc::BLOCK_SIZE;
    if (auto plain = Aes256Cbc::Decrypt(std::span(data, whole), LocalStorage::KEY, LocalStorage::IV))
        GameDataJson::Read(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
    return 0;
}
