#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace zorbel {

class Collider;
class GameObject;

/// One point of a contact: where, and the surface normal there.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // points away from the other collider, toward the one receiving the Collision
    float separation = 0.0f; // negative while the shapes overlap
};

/// A contact between two colliders, as seen by one of them: `collider` is the other one.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity; // the receiver's body velocity minus the other's (zero for no body)
    std::vector<ContactPoint> contacts;
};

} // namespace zorbel
