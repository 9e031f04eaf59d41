#pragma once

#include "engine/math/Vector3.h"

namespace zorbel {

/// What a navigation-mesh query found: the point, its area and how far it lay from the query.
struct NavMeshHit {
    Vector3 position;
    /// The surface's up direction at the point (the mesh is treated as facing straight up).
    Vector3 normal;
    float distance = 0.0f;
    /// 1 << area of the polygon that holds the point; 0 when nothing was found.
    int mask = 0;
    bool hit = false;
};

} // namespace zorbel
