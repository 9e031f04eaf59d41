#pragma once

#include <filesystem>

#include "app/CommandLine.h"

namespace zorbel {

class LevelCatalog;

/// `zorbel --validate-levels`: races the autopilot over every level in processes of the race simulator, a
/// few at once, and judges each level by LevelVerdict. Prints a table and one JSON line; the exit code is 1
/// when a level fails (each named with its reasons on stderr).
class LevelValidator {
public:
    LevelValidator() = delete;

    static int Run(const CommandLine& options, const LevelCatalog& catalog,
                   const std::filesystem::path& contentDir);
};

} // namespace zorbel
