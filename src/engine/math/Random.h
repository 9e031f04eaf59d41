#pragma once

#include "engine/math/RandomGenerator.h"

#include <cstdint>

namespace zorbel {

/// The game's random numbers: every draw of game logic goes through the running engine's one seedable
/// generator, so a race replays exactly from its seed and inputs. Unseeded, it starts from
/// RandomGenerator::DEFAULT_SEED, so even an unseeded run is reproducible, and every new engine starts
/// there again. Needs a running engine. Main thread only.
class Random {
public:
    /// Restarts the engine's generator from seed.
    static void InitState(std::uint64_t seed) { Generator().Seed(seed); }
    /// The engine's generator itself.
    static RandomGenerator& Generator();

    static std::uint32_t NextUInt() { return Generator().NextUInt(); }
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        return Generator().Range(minInclusive, maxExclusive);
    }
    /// Uniform float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive) {
        return Generator().Range(minInclusive, maxInclusive);
    }
    /// Uniform float in [0, 1], both ends reachable.
    static float Value() { return Generator().Value(); }
    static Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static Quaternion RotationUniform() { return Generator().RotationUniform(); }
};

} // namespace zorbel
