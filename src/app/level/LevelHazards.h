#pragma once

#include "app/level/LevelDefinition.h"
#include "app/level/LevelGeometry.h"

namespace zorbel {

class Transform;

/// Lays a level's hazards out as objects: obstacles on the lanes, kill zones beside the road with the zone
/// that disarms them over it, holes cut into the road (with a kill zone in them), and meteorite triggers.
class LevelHazards {
public:
    LevelHazards() = delete;

    /// The material of road pieces that carry holes: the road shader that cuts them.
    static constexpr const char* HOLE_SHADER = "RoadHole";

    /// Builds every hazard of the definition into the scene being built, after the track.
    static void Build(const LevelDefinition& definition, const LevelGeometry& geometry);
    /// Drops beside the road from `distance` on for `length` metres, with the zone over the road that disarms
    /// them, under `root`.
    static void BuildDrops(const LevelGeometry& geometry, float distance, float length, Transform* root);
    /// Where a point `offset` metres right of the road's centre stands at `distance`, turned along the road
    /// (and rolled with its bank); the road's ends for distances beyond them.
    static RoadPlacement At(const LevelGeometry& geometry, float distance, float offset);
};

} // namespace zorbel
