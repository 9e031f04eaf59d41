#pragma once

#include <filesystem>

#include "scoring/results/StatsTimeline.h"

namespace zorbel {

class Scene;

/// The "Stats" scene: the results page of a finished level, built in code and laid over the race by the level
/// flow. Its timeline comes from content (ui/results.json) with a built-in fallback.
class ResultsScene {
public:
    ResultsScene() = delete;
    static constexpr const char* SCENE_NAME = "Stats";
    /// The page draws over the race and its HUD.
    static constexpr int SORTING_ORDER = 50;

    /// Registers "Stats" in the running engine, with the timeline of `contentDir` (empty: the built-in one).
    static void Register(const std::filesystem::path& contentDir = {});
    /// Paints the page's pictures and fonts now, for the running engine: called while a level loads, it
    /// keeps the page's first showing from stalling a frame.
    static void Prepare();
    /// Builds the page into the scene being loaded.
    static void Build(Scene& scene, const StatsTimeline& timeline);
};

} // namespace zorbel
