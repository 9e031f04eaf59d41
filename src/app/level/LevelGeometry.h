#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/level/LevelDefinition.h"
#include "app/models/Model.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "road/Rail.h"

namespace zorbel {

/// Where something stands on the road: its distance along it, and a placement facing along the road.
struct RoadPlacement {
    float distance = 0.0f;
    Vector3 position;
    Quaternion rotation;
};

/// One culling piece of the road: its surface, verges, guard rails and the ground beside it.
struct RoadChunk {
    float startDistance = 0.0f;
    float endDistance = 0.0f;
    std::shared_ptr<Mesh> road;
    std::shared_ptr<Mesh> verges;
    std::shared_ptr<Mesh> guardRails;
    /// Beyond the verges: the world's ground, or where it has a shore, the water beyond the shore.
    std::shared_ptr<Mesh> ground;
    /// The land between the verges and the water; null in a world without a shore.
    std::shared_ptr<Mesh> shore;
};

/// One convex quad of the navigation mesh and the area it belongs to.
struct NavQuad {
    std::array<int, 4> vertices;
    int area = 0;
};

/// One scenery object: the index of its model in LevelGeometry::props and its placement.
struct SceneryPlacement {
    int prop = 0;
    /// Metres along the road where it stands beside it.
    float distance = 0.0f;
    Vector3 position;
    float yawDegrees = 0.0f;
    Vector3 scale = Vector3::one;
};

/// A level's road worked out from its definition, before any object exists: rails, coin curve, meshes,
/// navigation polygons and the placements of checkpoints, finish and scenery. Deterministic from the file.
struct LevelGeometry {
    /// Metres between the cross-sections of the road meshes.
    static constexpr float STATION_SPACING = 4.0f;
    /// Metres of road in one mesh chunk.
    static constexpr float CHUNK_LENGTH = 160.0f;
    static constexpr float GUARD_RAIL_HEIGHT = 0.9f;
    /// How far the ground reaches beyond the verges.
    static constexpr float GROUND_WIDTH = 80.0f;
    /// Navigation areas of the road and its verges.
    static constexpr int ROAD_AREA = 0;
    static constexpr int LEFT_VERGE_AREA = 8;
    static constexpr int RIGHT_VERGE_AREA = 9;
    /// Most scenery objects one level gets, however long and dense.
    static constexpr std::size_t MAX_SCENERY = 6000;
    /// Differently seeded models of each scenery kind.
    static constexpr int PROP_VARIANTS = 3;
    /// Metres of road, ground and scenery laid out behind the start: as far as the camera sees.
    static constexpr float APPROACH_LENGTH = 400.0f;

    /// Works out everything from a checked definition, the scenery built for `look`.
    static LevelGeometry Build(const LevelDefinition& definition, const ModelLook& look);
    static LevelGeometry Build(const LevelDefinition& definition) {
        return Build(definition, definition.Look());
    }

    /// The look the scenery (and whatever the scene builds from this) is made for.
    ModelLook look;
    float length = 0.0f;
    /// Half the width of the three lanes.
    float roadHalfWidth = 0.0f;
    float vergeWidth = 0.0f;
    /// Width of the land between the verges and the water (0: the ground beside the road is land).
    float shoreWidth = 0.0f;

    /// Left, centre and right rail, Road::DISTANCE_BETWEEN_POINT apart from start to end of the road.
    std::vector<Rail> rails;
    /// The weaving line the pickups follow, from the start to the finish.
    std::vector<Vector3> coinsCurve;
    std::vector<RoadChunk> chunks;
    /// The road going on behind the start, straight back along the start's heading, in road order up to it:
    /// meshes only, with no collider and no navigation, so it is seen and never ridden.
    std::vector<RoadChunk> approach;
    std::vector<Vector3> navVertices;
    std::vector<NavQuad> navQuads;

    RoadPlacement start;
    RoadPlacement finish;
    std::vector<RoadPlacement> checkpoints;
    /// The scenery models of the level's world, PROP_VARIANTS of each kind in palette order.
    std::vector<Model> props;
    /// Beside the road and beside its approach behind the start.
    std::vector<SceneryPlacement> scenery;
};

} // namespace zorbel
