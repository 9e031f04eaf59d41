#pragma once

#include <vector>

#include "engine/Engine.h"

namespace zorbel {

class NavMeshSurface;

/// The engine-wide set of navigation surfaces that queries search: enabled surfaces add themselves.
class NavMeshRegistry final : public EngineSystem {
public:
    /// Lists a surface once, however often it is added.
    void Add(NavMeshSurface* surface);
    /// Forgets a surface; one that is not listed is ignored.
    void Remove(const NavMeshSurface* surface);
    /// The listed surfaces, in the order they were enabled.
    const std::vector<NavMeshSurface*>& surfaces() const { return m_surfaces; }

    /// A surface that goes away without being disabled first must not stay listed.
    void ComponentDestroyed(Component& component) override;

private:
    std::vector<NavMeshSurface*> m_surfaces;
};

} // namespace zorbel
