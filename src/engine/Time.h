#pragma once

#include <cstdint>

namespace zorbel {

/// The frame clock: scaled and real frame time, frame count and the fixed physics step.
/// The game never changes the time scale, so scaled and real time differ only by the clamp on long frames.
class Time {
public:
    /// Seconds of the current frame (the fixed step inside FixedUpdate), clamped to maximumDeltaTime.
    static float deltaTime();
    /// Seconds of the current frame as measured, unclamped.
    static float unscaledDeltaTime();
    /// Scaled seconds since start; inside FixedUpdate, the fixed-step clock.
    static float time();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static float maximumDeltaTime();
    static std::uint64_t frameCount();
    static bool inFixedTimeStep();
};

/// The numbers behind Time, owned by the engine.
struct TimeState {
    static constexpr float FIXED_DELTA_TIME = 1.0f / 60.0f;
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 5;
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace zorbel
