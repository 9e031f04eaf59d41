#pragma once

#include <cstdint>

namespace zorbel {

/// What a traffic vehicle's effect slot is for; the driver and the crashes ask for effects by these.
enum class EnemyParticlesAction : std::int32_t {
    None = 0,
    TurnLeft = 1,
    TurnRight = 2,
    Break = 3,
    Crash = 4,
    Smoke = 5,
    ExplosionDestroy = 6,
    Spark = 7,
    Lights = 8,
    GodHand = 9,
    Count = 10,
};

/// Which moment of an effect slot a callback listens to.
enum class EventPartycleType : std::int32_t { OnPlay = 0, OnStop = 1 };

} // namespace zorbel
