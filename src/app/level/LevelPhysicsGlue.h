#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace zorbel {

class GameObject;
class Mesh;
struct LevelGeometry;

/// Where a level scene meets physics and navigation: colliders, triggers, the navigation mesh and the
/// layers they live on. Kept in one place so the scene builder reads as plain object layout.
class LevelPhysicsGlue {
public:
    LevelPhysicsGlue() = delete;

    /// The "Road" layer (Default, with a warning, when the layer table has no such name).
    static int RoadLayer();
    /// The "Trigger" layer of checkpoints and the finish (Default when the layer table has no such name).
    static int TriggerLayer();
    /// The single bit of the "Player" layer (0, with a warning, when the layer table has no such name).
    static LayerMask PlayerMask();
    /// Makes the mesh's triangles solid for rays and the rider's ground probe.
    static void AddMeshCollider(GameObject& object, const Mesh& mesh);
    /// A trigger box in the object's own frame.
    static void AddTriggerBox(GameObject& object, const Vector3& center, const Vector3& size);
    /// The road and verges as a navigation mesh on the object; false (logged) when it can't be built.
    static bool AddNavigation(GameObject& object, const LevelGeometry& geometry);
};

} // namespace zorbel
