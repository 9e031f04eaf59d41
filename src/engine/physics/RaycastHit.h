#pragma once

#include "engine/math/Vector3.h"

namespace zorbel {

class Collider;

/// Where a ray met a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal; // of the surface, facing the ray's origin
    float distance = 0.0f;
    Collider* collider = nullptr;
};

} // namespace zorbel
