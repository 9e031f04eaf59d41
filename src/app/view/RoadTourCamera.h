#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class Road;

/// A camera rig that rides along the road's centre rail at a steady speed, a little up and behind, looking
/// ahead along the rail; it starts over at the beginning when it nears the end. It is what the window shows
/// while there is no rider to follow.
class RoadTourCamera : public Component {
public:
    static constexpr float DEFAULT_SPEED = 30.0f;      // metres per second
    static constexpr float DEFAULT_HEIGHT = 3.5f;      // metres over the rail
    static constexpr float DEFAULT_BEHIND = 7.0f;      // metres behind the point it travels with
    static constexpr float DEFAULT_LOOK_AHEAD = 25.0f; // metres ahead of that point it looks at

    float speed() const { return m_speed; }
    void SetSpeed(float metresPerSecond) { m_speed = metresPerSecond; }
    float height() const { return m_height; }
    void SetHeight(float metres) { m_height = metres; }
    float behind() const { return m_behind; }
    void SetBehind(float metres) { m_behind = metres; }
    float lookAhead() const { return m_lookAhead; }
    void SetLookAhead(float metres) { m_lookAhead = metres; }

    /// Metres from the start of the centre rail to the point the rig travels with.
    float distance() const { return m_distance; }
    void SetDistance(float metres) { m_distance = metres; }

    /// The point of the centre rail `metres` along it from its start (held at the ends), interpolated
    /// between rail points; false when there is no road or its centre rail has fewer than two points.
    bool PointAt(float metres, Vector3& point);

    void Start() override;
    void LateUpdate() override;

private:
    /// The stretch of the rail the tour loops over.
    void TourRange(float& first, float& last) const;
    /// Brings a distance back into the stretch the tour loops over.
    float Wrap(float metres) const;
    /// Places the camera for the current distance.
    void Place();
    /// Rebuilds the running lengths when the road (or its rail) changed; false without a usable rail.
    bool Refresh();

    float m_speed = DEFAULT_SPEED;
    float m_height = DEFAULT_HEIGHT;
    float m_behind = DEFAULT_BEHIND;
    float m_lookAhead = DEFAULT_LOOK_AHEAD;
    float m_distance = 0.0f;

    const Road* m_road = nullptr;
    std::size_t m_pointCount = 0;
    std::vector<float> m_lengths; // running length up to each rail point
    bool m_warned = false;
};

} // namespace zorbel
