#pragma once

#include "engine/math/Vector3.h"
#include "road/Rail.h"

#include <cstdint>
#include <vector>

namespace zorbel {

/// Makes simple rail sets for tests, benchmarks and placeholder levels: three parallel rails in RailType
/// order (left, centre, right), with the centre rail's points Road::DISTANCE_BETWEEN_POINT apart.
class RoadBuilder {
public:
    RoadBuilder() = delete;

    /// A straight road from `start` along `direction`; the side rails sit `laneSpacing` metres to the left
    /// and right of the centre (on the ground plane). A non-positive `pointCount` gives three empty rails.
    static std::vector<Rail> MakeStraightRails(const Vector3& start, const Vector3& direction,
                                               float laneSpacing, int32_t pointCount);

    /// A flat road that starts at `start` heading `startHeadingDegrees` (0 is +z, 90 is +x) and turns by
    /// `turnDegreesPerPoint` at every point (positive turns right). The side rails are offset square to the
    /// heading, so on a bend the outer rail's points are a little further apart than the inner rail's.
    static std::vector<Rail> MakeCurvedRails(const Vector3& start, float startHeadingDegrees,
                                             float turnDegreesPerPoint, float laneSpacing,
                                             int32_t pointCount);
};

} // namespace zorbel
