/*
 * Lays out three lane rails point by point, either along a fixed heading or along one that turns
 * by a constant angle. Both builders compute a centre point and a unit vector to its right, and
 * AddAbreast then appends one point to each rail, so equal indices are abreast.
 */
#include "road/RoadBuilder.h"

#include "engine/math/Mathf.h"
#include "road/RailType.h"
#include "road/Road.h"

#include <cmath>

namespace zorbel {

namespace {

// Adds one abreast triple: centre point and its left and right neighbours.
void AddAbreast(std::vector<Rail>& rails, const Vector3& centre, const Vector3& right, float laneSpacing) {
    rails[static_cast<int>(RailType::Left)].points.push_back(centre - right * laneSpacing);
    rails[static_cast<int>(RailType::Center)].points.push_back(centre);
    rails[static_cast<int>(RailType::Right)].points.push_back(centre + right * laneSpacing);
}

std::vector<Rail> EmptyRails(int32_t pointCount) {
    std::vector<Rail> rails(Road::RAIL_COUNT);
    // A negative count cast to size_t would become a huge reservation and throw.
    if (pointCount > 0)
        for (Rail& rail : rails)
            rail.points.reserve(static_cast<std::size_t>(pointCount));
    return rails;
}

} // namespace

std::vector<Rail> RoadBuilder::MakeStraightRails(const Vector3& start, const Vector3& direction,
                                                 float laneSpacing, int32_t pointCount) {
    std::vector<Rail> rails = EmptyRails(pointCount);
    Vector3 forward = direction.normalized();
    // A zero direction has no heading, so the road runs along world forward instead.
    if (forward == Vector3::zero) forward = Vector3::forward;
    // Right of the heading on the ground plane; a vertical heading has none, so use world right.
    Vector3 right = Vector3::Cross(Vector3::up, forward).normalized();
    if (right == Vector3::zero) right = Vector3::right;
    // Each point is measured from the start rather than from the previous one, so rounding does
    // not build up; point 100 lies 800 metres along.
    for (int32_t i = 0; i < pointCount; ++i)
        AddAbreast(rails, start + forward * (Road::DISTANCE_BETWEEN_POINT * static_cast<float>(i)), right,
                   laneSpacing);
    return rails;
}

std::vector<Rail> RoadBuilder::MakeCurvedRails(const Vector3& start, float startHeadingDegrees,
                                               float turnDegreesPerPoint, float laneSpacing,
                                               int32_t pointCount) {
    std::vector<Rail> rails = EmptyRails(pointCount);
    Vector3 centre = start;
    float heading = startHeadingDegrees;
    for (int32_t i = 0; i < pointCount; ++i) {
        const float radians = heading * Mathf::Deg2Rad;
        const Vector3 forward{std::sin(radians), 0.0f, std::cos(radians)};
        // The heading turned a quarter to the right: facing +z gives +x, and facing +x gives -z.
        const Vector3 right{forward.z, 0.0f, -forward.x};
        AddAbreast(rails, centre, right, laneSpacing);
        // The step uses the heading from before the turn. Starting at 0 with 10 degrees per point,
        // point 1 lies straight ahead, its side rails are set at 10 degrees, and the road bends
        // from there.
        centre += forward * Road::DISTANCE_BETWEEN_POINT;
        heading += turnDegreesPerPoint;
    }
    return rails;
}

} // namespace zorbel
