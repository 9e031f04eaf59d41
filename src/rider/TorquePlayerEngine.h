#pragma once

namespace zorbel {

/// One torque band of an engine upgrade row: a base-speed range (before SPEED_SCALE) with its driving torque,
/// and the sound, rev-needle and camera numbers that go with it.
struct TorquePlayerEngine {
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float torque = 0.0f;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    float minVolume = 1.0f;
    float maxVolume = 1.0f;
    float fov = 0.0f;

    bool operator==(const TorquePlayerEngine&) const = default;
};

} // namespace zorbel
