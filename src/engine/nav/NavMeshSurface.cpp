/*
 * Ties a surface's place in the registry to its enabled state; removal looks up engine and
 * registry without requiring them, as either may be gone by then.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMeshRegistry.h"

namespace zorbel {

namespace {
void Unregister(const NavMeshSurface* surface) {
    if (Engine* engine = Engine::TryCurrent())
        if (auto* registry = engine->FindSystem<NavMeshRegistry>()) registry->Remove(surface);
}
} // namespace

NavMeshSurface::~NavMeshSurface() {
    Unregister(this);
}

void NavMeshSurface::OnEnable() {
    Engine::Current().GetSystem<NavMeshRegistry>().Add(this);
}

void NavMeshSurface::OnDisable() {
    Unregister(this);
}

} // namespace zorbel
