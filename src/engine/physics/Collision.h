#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace zorbel {

class Collider;
class GameObject;

/// One point of a contact: where, and the surface normal there.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
};

/// A contact between two colliders, as seen by one of them: `collider` is the other one.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

} // namespace zorbel
