#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"

namespace zorbel {

/// Queries over every navigation mesh that an enabled NavMeshSurface has put into the running engine.
///
/// Areas tag polygons (the road, the verges); a query takes a mask of areas with bit n standing for area n.
class NavMesh {
public:
    /// The mask that accepts every area.
    static constexpr int AllAreas = -1;
    /// Areas 0 to this minus one can tag polygons.
    static constexpr int AREA_COUNT = 16;

    /// The built-in area every polygon has unless tagged otherwise ("Walkable").
    static constexpr int WALKABLE_AREA = 0;

    /// The number of a named area, or -1 for a name no area has. Area 0 is "Walkable"; the game names the
    /// others at start-up with SetAreaName. Names are kept by the running engine.
    static int GetAreaFromName(std::string_view name);
    /// Names an area; false when the number is out of range, the name taken or no engine runs.
    static bool SetAreaName(int area, std::string name);

    /// Finds the point of the registered meshes nearest to `sourcePosition` (straight-line distance, at most
    /// `maxDistance`) among polygons whose area is in `areaMask`. A point above or below a polygon maps to
    /// the surface straight under or over it. Not found: false, `hit.position` at infinity and `hit.hit`
    /// false.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
};

} // namespace zorbel
