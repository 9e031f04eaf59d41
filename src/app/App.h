#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace zorbel {

class Engine;
class KeyValueStore;
class LevelCatalog;
struct ViewOptions;

/// The game as a program: reads its content and data folders, runs the frame loop, reports.
class App {
public:
    explicit App(CommandLine options) : m_options(std::move(options)) {}

    /// Runs the game; returns the process exit code.
    int Run();

private:
    /// Everything that needs the engine: the race or scene asked for, with its windows and reports.
    int RunInEngine(Engine& engine, const LevelCatalog& catalog, KeyValueStore* store,
                    const std::filesystem::path& dataDir, const std::filesystem::path& contentDir);

    /// --ui-script: the script's steps, offscreen (or headless); 0 when all passed, 1 otherwise.
    int RunUiScript(Engine& engine, const ViewOptions& view);
    /// --bench-start: frames at 60 a second, offscreen where it can, until the home page's first frame.
    int RunBenchStart(Engine& engine, const ViewOptions& view);

    CommandLine m_options;
    std::chrono::steady_clock::time_point m_started;
};

} // namespace zorbel
