#pragma once

#include "app/CommandLine.h"

namespace zorbel {

class Engine;
class LevelCatalog;

/// `zorbel --scene Stats`: the results page laid over a level (the chosen one, else the first) after a
/// stand-in run, for looking at the page without racing. The run meets all three goals; `--seed 2` misses
/// the time goal, `--seed 3` meets none. Its progress record is a throwaway: the player's is never touched.
class ResultsPreview {
public:
    ResultsPreview() = delete;

    /// Runs the preview in the view mode of `options`; returns the exit code.
    static int Run(Engine& engine, const CommandLine& options, const LevelCatalog& catalog);
};

} // namespace zorbel
