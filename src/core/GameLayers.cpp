/*
 * Gives the game's physics layers and verge navigation areas their names in the engine, logging an
 * error when a name is refused.
 */
#include "core/GameLayers.h"

#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/LayerMask.h"

namespace zorbel {

// Register never names the road's area, so the road relies on the engine's walkable area having
// this same number; a mismatch stops the build.
static_assert(GameLayers::ROAD_AREA == NavMesh::WALKABLE_AREA);

void GameLayers::Register() {
    static constexpr struct {
        int layer;
        const char* name;
    } LAYERS[] = {{ROAD, "Road"},         {PLAYER, "Player"},   {ENEMY, "Enemy"},   {ITEM, "Item"},
                  {OBSTACLE, "Obstacle"}, {TRIGGER, "Trigger"}, {CAMERA, "Camera"}, {DETAIL, "Detail"}};
    for (const auto& l : LAYERS)
        if (!LayerMask::SetLayerName(l.layer, l.name))
            Log::Error(Log::Cat("Layer ", l.layer, " can't be named '", l.name, "'"));
    if (!NavMesh::SetAreaName(LEFT_VERGE_AREA, "Left") || !NavMesh::SetAreaName(RIGHT_VERGE_AREA, "Right"))
        Log::Error("The verges' navigation areas can't be named");
}

} // namespace zorbel
