#pragma once

#include <filesystem>

#include "app/CommandLine.h"

namespace zorbel {

class Engine;
class KeyValueStore;
class LevelCatalog;

/// `zorbel --scene NAME`: one registered scene (a level, the UI gallery) loaded alone, without a race, and
/// shown in any view mode (window, --screenshot, --bench-render, --headless).
class SceneRunner {
public:
    SceneRunner() = delete;
    /// Registers every scene the game knows (the catalog's levels, the gallery) in `engine`, loads the named
    /// one and runs it. Returns the exit code: 2 when no scene has that name.
    static int Run(Engine& engine, const CommandLine& options, const LevelCatalog& catalog,
                   KeyValueStore* store, const std::filesystem::path& dataDir);
    /// Registers the scenes that are not levels.
    static void RegisterExtraScenes();
};

} // namespace zorbel
