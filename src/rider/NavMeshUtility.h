#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace zorbel {

/// The navigation-mesh query that traffic and pickups share: the nearest mesh point, or the zero vector.
class NavMeshUtility {
public:
    /// How far the shared query looks by default.
    static constexpr float SAMPLE_POSITION_DISTANCE = 25.0f;

    NavMeshUtility() = delete;

    /// The nearest mesh point within `distance` among the areas of `areaMask`, into `hitPosition`; true when
    /// one was found. On a miss `hitPosition` is the zero vector, never the engine's point at infinity.
    static bool SamplePosition(const Vector3& position, Vector3& hitPosition,
                               float distance = SAMPLE_POSITION_DISTANCE, int areaMask = NavMesh::AllAreas);
};

} // namespace zorbel
