/*
 * Helpers that give level objects their layers, colliders and navigation mesh. The layer lookups
 * turn a missing name into a usable value instead of passing a negative index on, and the
 * navigation builder reports failure to its caller.
 */
#include "app/level/LevelPhysicsGlue.h"

#include "app/level/LevelGeometry.h"
#include "core/GameLayers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace zorbel {

// Navigation polygons carry the geometry's area numbers unchanged, so these must equal the game's
// own; a mismatch stops the build.
static_assert(LevelGeometry::ROAD_AREA == GameLayers::ROAD_AREA);
static_assert(LevelGeometry::LEFT_VERGE_AREA == GameLayers::LEFT_VERGE_AREA);
static_assert(LevelGeometry::RIGHT_VERGE_AREA == GameLayers::RIGHT_VERGE_AREA);

int LevelPhysicsGlue::RoadLayer() {
    const int layer = LayerMask::NameToLayer("Road");
    if (layer >= 0) return layer;
    Log::Warning("No layer named 'Road': the road goes on the Default layer");
    return 0;
}

int LevelPhysicsGlue::TriggerLayer() {
    const int layer = LayerMask::NameToLayer("Trigger");
    return layer >= 0 ? layer : 0;
}

LayerMask LevelPhysicsGlue::PlayerMask() {
    const int layer = LayerMask::NameToLayer("Player");
    // Checked before the shift, as a negative shift is undefined. Layer 8 gives 256; an empty mask
    // matches no layer.
    if (layer >= 0) return LayerMask(1 << layer);
    Log::Warning("No layer named 'Player': checkpoints will not see the rider");
    return LayerMask(0);
}

void LevelPhysicsGlue::AddMeshCollider(GameObject& object, const Mesh& mesh) {
    object.AddComponent<MeshCollider>()->SetSharedMesh(mesh);
}

void LevelPhysicsGlue::AddTriggerBox(GameObject& object, const Vector3& center, const Vector3& size) {
    auto* box = object.AddComponent<BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->isTrigger = true;
}

// Each quad becomes one polygon indexing the shared navVertices. On failure the surface component
// stays on the object.
bool LevelPhysicsGlue::AddNavigation(GameObject& object, const LevelGeometry& geometry) {
    std::vector<NavMeshPolygon> polygons;
    polygons.reserve(geometry.navQuads.size());
    for (const NavQuad& quad : geometry.navQuads)
        polygons.push_back({{quad.vertices.begin(), quad.vertices.end()}, quad.area});
    auto* surface = object.AddComponent<NavMeshSurface>();
    if (surface->Build(geometry.navVertices, polygons)) return true;
    Log::Error(Log::Cat("The navigation mesh of ", object.name(), " could not be built"));
    return false;
}

} // namespace zorbel
