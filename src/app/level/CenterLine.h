#pragma once

#include <vector>

#include "app/level/LevelDefinition.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// Where the road is at a distance along it: the centre point and the road's own axes there.
struct RoadFrame {
    Vector3 position;
    /// Along the road, following its climb.
    Vector3 forward;
    /// Across the road to the right, tilted by the bank.
    Vector3 right;
    /// Out of the road surface.
    Vector3 up;
    /// Right of the heading on the level ground, ignoring bank (scenery stands upright beside the road).
    Vector3 flatRight;
};

/// The road's centre line, integrated from its segments in small steps and looked up by distance along it.
class CenterLine {
public:
    /// Metres of road per integration step.
    static constexpr float STEP = 1.0f;

    explicit CenterLine(const std::vector<RoadSegment>& segments);

    /// Length of the line in metres, measured along it (climbs included).
    float length() const { return m_distance.empty() ? 0.0f : m_distance.back(); }
    /// The frame at `distance` metres from the start, clamped to the line.
    RoadFrame FrameAt(float distance) const;
    /// A point on the road surface: `lateral` metres to the right of the centre (negative: to the left).
    Vector3 PointAt(float distance, float lateral) const;

private:
    std::vector<float> m_distance; // along the line, at each sample
    std::vector<Vector3> m_position;
    std::vector<float> m_heading; // radians, 0 along +z, growing to the right
    std::vector<float> m_grade;   // rise per metre of level ground
    std::vector<float> m_bank;    // radians, positive lowers the right side
};

} // namespace zorbel
