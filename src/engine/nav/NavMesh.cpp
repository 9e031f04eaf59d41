/*
 * Maps area names to numbers and answers nearest-point queries by asking each registered surface's
 * mesh in turn, finding nothing when there is no engine or registry.
 */
#include "engine/nav/NavMesh.h"

#include <limits>

#include "engine/nav/NavMeshRegistry.h"
#include "engine/nav/NavMeshSurface.h"

namespace zorbel {

int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return WALKABLE_AREA;
    if (name == "Left") return LEFT_AREA;
    if (name == "Right") return RIGHT_AREA;
    return -1;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    NavMeshHit best;
    best.position = Vector3(INF, INF, INF);
    best.distance = INF;
    Engine* engine = Engine::TryCurrent();
    if (auto* registry = engine ? engine->FindSystem<NavMeshRegistry>() : nullptr) {
        for (const NavMeshSurface* surface : registry->surfaces()) {
            // Each further mesh only has to beat the best point so far.
            const float limit = best.hit ? best.distance : maxDistance;
            NavMeshHit candidate;
            // The limit itself may still be accepted by a mesh, so the strict comparison makes the
            // earlier surface win a tie.
            if (surface->navMeshData().SamplePosition(sourcePosition, candidate, limit, areaMask) &&
                (!best.hit || candidate.distance < best.distance))
                best = candidate;
        }
    }
    // Written on a miss too, so the caller's previous hit never survives a failed query.
    hit = best;
    return best.hit;
}

} // namespace zorbel
