/*
 * Keeps a duplicate-free list of surface pointers it does not own, and drops a surface when its
 * component is destroyed, so that no dangling pointer reaches a query.
 */
#include "engine/nav/NavMeshRegistry.h"

#include <algorithm>

#include "engine/nav/NavMeshSurface.h"

namespace zorbel {

void NavMeshRegistry::Add(NavMeshSurface* surface) {
    if (std::find(m_surfaces.begin(), m_surfaces.end(), surface) == m_surfaces.end())
        m_surfaces.push_back(surface);
}

void NavMeshRegistry::Remove(const NavMeshSurface* surface) {
    std::erase(m_surfaces, surface);
}

void NavMeshRegistry::ComponentDestroyed(Component& component) {
    if (auto* surface = dynamic_cast<NavMeshSurface*>(&component)) Remove(surface);
}

} // namespace zorbel
