// Fuzzes the strict reader of the record's binary object-graph form (cloud slots, the legacy file).

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "progress/GameDataNrbf.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged by the million here: keep them off the console (no level is above this).
    zorbel::Log::SetConsoleLevel(zorbel::LogLevel(int(zorbel::LogLevel::Error) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto record = zorbel::GameDataNrbf::Read(std::span(data, size))) {
        auto again = zorbel::GameDataNrbf::Read(zorbel::GameDataNrbf::Write(*record));
        if (!again) __builtin_trap();
    }
    return 0;
}
