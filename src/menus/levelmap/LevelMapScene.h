#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace zorbel {

class Scene;

/// Lays out the level map ("LevelMenu"): a landscape through the worlds with one marker per level along a
/// winding road, the camera rig on its Bézier path over the map's scroll, the fog bank, the flags that spin
/// as the camera passes, and the panel and buttons over it all.
class LevelMapScene {
public:
    LevelMapScene() = delete;

    /// Metres between two markers, along the depth, and where the first stands.
    static constexpr float MARKER_SPACING = 45.0f;
    static constexpr float FIRST_MARKER = 30.0f;
    /// Depth of one camera path segment: never a multiple of the spacing, so no marker sits on a segment's
    /// bound (a depth exactly on one has no point of the path).
    static constexpr float PATH_SEGMENT = 37.0f;
    /// Canvas units of scroll per metre of depth.
    static constexpr float SCROLL_PER_METRE = 10.0f;

    /// Where marker `index` (0 for the first level) stands.
    static Vector3 MarkerPosition(int index);
    /// The road's x at depth z.
    static float RoadX(float z);

    static void Build(Scene& scene);
};

} // namespace zorbel
