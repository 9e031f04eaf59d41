#pragma once

namespace zorbel {

class GameObject;

/// Merges the scenery under a root into a few big meshes, one per material and layer (and per grid cell when
/// a cell size is given), so a level draws in tens of calls instead of thousands. The merged renderers stay:
/// they are still culled one by one, so visibility events keep working, but only the combined meshes are
/// drawn. Everything under the root is taken as static: it must not move afterwards.
class StaticBatcher {
public:
    /// Combines every active, enabled MeshRenderer with a mesh under `root` (root included). The combined
    /// objects become children of the root named "Combined Mesh (<material>)". Returns how many were made.
    /// With `cellSize` > 0, meshes are also grouped by the horizontal grid cell of their centre, so the
    /// combined meshes can still be culled by distance.
    static int Combine(GameObject* root, float cellSize = 0.0f);
};

} // namespace zorbel
