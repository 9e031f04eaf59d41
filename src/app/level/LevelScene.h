#pragma once

#include "app/level/LevelDefinition.h"
#include "app/level/LevelGeometry.h"

namespace zorbel {

class Scene;

/// Lays a level out as objects: the race clock, the road with its rails, mesh chunks, navigation mesh,
/// checkpoints, start and finish, and the world's scenery.
class LevelScene {
public:
    LevelScene() = delete;

    /// Builds the level into the scene being loaded (call from a scene builder).
    static void Build(Scene& scene, const LevelDefinition& definition);
    /// As above, from geometry already worked out (benchmarks, tests that look at both).
    static void Build(Scene& scene, const LevelDefinition& definition, const LevelGeometry& geometry);

    /// Names of the objects the race looks for.
    static constexpr const char* START_NAME = "start-road";
    static constexpr const char* FINISH_NAME = "game_finish";
    /// Height of the checkpoint and finish gates and their trigger volumes: the crossbar clears the follow
    /// camera (7 m above the rider) even where the road crests.
    static constexpr float GATE_HEIGHT = 10.0f;
};

} // namespace zorbel
