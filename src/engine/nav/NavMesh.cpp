/*
 * Keeps a table of area names in the current engine context and answers nearest-point queries
 * across the registered surfaces. Without a context only the built-in name resolves and naming
 * fails; without an engine or registry a query is a miss.
 */
#include "engine/nav/NavMesh.h"

#include <array>
#include <limits>

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/nav/NavMeshRegistry.h"
#include "engine/nav/NavMeshSurface.h"

namespace zorbel {

namespace {
struct AreaNames {
    std::array<std::string, NavMesh::AREA_COUNT> names = {"Walkable"};
};
} // namespace

int NavMesh::GetAreaFromName(std::string_view name) {
    EngineContext* context = EngineContext::TryCurrent();
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    if (!context) return name == "Walkable" ? WALKABLE_AREA : -1;
    const auto& names = context->Get<AreaNames>().names;
    for (int i = 0; i < AREA_COUNT; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

bool NavMesh::SetAreaName(int area, std::string name) {
    EngineContext* context = EngineContext::TryCurrent();
    if (!context || area < 0 || area >= AREA_COUNT || name.empty()) return false;
    // Giving an area the name it already has succeeds; only a name held by another area is
    // refused.
    const int existing = GetAreaFromName(name);
    if (existing >= 0 && existing != area) return false;
    context->Get<AreaNames>().names[static_cast<std::size_t>(area)] = std::move(name);
    return true;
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
            // The limit is inclusive, so a mesh exactly as far away also reports a find; the
            // strict comparison then keeps the earlier surface.
            if (surface->navMeshData().SamplePosition(sourcePosition, candidate, limit, areaMask) &&
                (!best.hit || candidate.distance < best.distance))
                best = candidate;
        }
    }
    // Written on a miss too, so no stale result survives in the caller's hit.
    hit = best;
    return best.hit;
}

} // namespace zorbel
