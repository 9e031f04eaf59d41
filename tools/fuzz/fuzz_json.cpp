// Fuzzes the reader of the progress record's JSON text: any input must give a record or a refusal.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "progress/GameDataJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged by the million here: keep them off the console (no level is above this).
    zorbel::Log::SetConsoleLevel(zorbel::LogLevel(int(zorbel::LogLevel::Error) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto record = zorbel::GameDataJson::Read(text)) {
        // What was read must write and read back to the same record.
        auto again = zorbel::GameDataJson::Read(zorbel::GameDataJson::Write(*record));
        if (!again || !(*again == *record)) __builtin_trap();
    }
    return 0;
}
