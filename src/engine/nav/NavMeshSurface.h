#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshData.h"

namespace zorbel {

/// Puts a built navigation mesh into the running game while enabled: a level's road lives on one, so the
/// mesh goes away with the level's scene. The mesh's vertices are in world space; the transform is not
/// applied.
class NavMeshSurface : public Component {
public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface&) = default;
    ~NavMeshSurface() override;

    /// Builds this surface's mesh (see NavMeshData::Build); on bad input the previous mesh stays.
    bool Build(const std::vector<Vector3>& vertices, const std::vector<NavMeshPolygon>& polygons) {
        return m_data.Build(vertices, polygons);
    }
    /// The mesh this surface puts into the game (empty until built or set).
    const NavMeshData& navMeshData() const { return m_data; }
    /// Replaces the mesh with one built elsewhere (copies share the built mesh).
    void SetNavMeshData(NavMeshData data) { m_data = std::move(data); }

    // Registration follows the component's enabled state.
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshData m_data;
};

} // namespace zorbel
