#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace zorbel {

class Collider;

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

/// Queries and settings of the current engine's physics world: ray casts, overlaps, gravity, which layers and
/// which colliders collide. Queries see the world as of the last step (or SyncTransforms), plus colliders
/// enabled since.
class Physics {
public:
    static constexpr int ALL_LAYERS = -1;
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    /// Every layer but "Ignore Raycast": what rays hit unless told otherwise.
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
    /// Rays longer than this are cut to it (an unlimited ray is this long).
    static constexpr float MAX_RAY_DISTANCE = 100000.0f;
    static constexpr int DEFAULT_MAX_RESULTS = 256;

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    /// The nearest hit along the ray within maxDistance on the layers of layerMask.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DEFAULT_RAYCAST_LAYERS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    /// Colliders touching or inside the sphere, at most maxResults of them.
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, int layerMask = ALL_LAYERS,
                  int maxResults = DEFAULT_MAX_RESULTS,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Colliders touching or inside the turned box, at most maxResults of them.
    static std::vector<Collider*>
    OverlapBox(const Vector3& center, const Vector3& halfExtents,
               const Quaternion& rotation = Quaternion::identity, int layerMask = ALL_LAYERS,
               int maxResults = DEFAULT_MAX_RESULTS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    /// Stops (or restores) contacts between two colliders.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    /// Stops (or restores) contacts between every collider of two layers (0..31).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// Pushes every moved transform into the world now, for queries before the next step.
    static void SyncTransforms();
};

} // namespace zorbel
