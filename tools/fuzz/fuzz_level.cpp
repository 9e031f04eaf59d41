// Fuzzes the level file reader with inputs up to its own size limit: any text must give a level or a refusal
// that names the file, and a level it accepts must be one it accepts again once written out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/level/LevelFormat.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged by the million here: keep them off the console (no level is above this).
    zorbel::Log::SetConsoleLevel(zorbel::LogLevel(int(zorbel::LogLevel::Error) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoadResult read = LevelFormat::Parse(text, "Fuzz.json");
    if (!read.ok()) {
        if (read.error.rfind("Fuzz.json: ", 0) != 0) __builtin_trap();
        return 0;
    }
    const LevelLoadResult again = LevelFormat::Parse(LevelFormat::Write(*read.definition), "Fuzz.json");
    if (!again.ok()) __builtin_trap();
    return 0;
}
