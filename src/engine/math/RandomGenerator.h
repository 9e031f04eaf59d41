#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace zorbel {

/// A seedable random generator (PCG32, XSH-RR) whose sequence is the same on every compiler and platform,
/// so a race replays exactly from its seed. Not thread-safe: one generator per thread.
class RandomGenerator {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 1;
    /// Sequence selector used when none is given (any value works; different values give unrelated streams).
    static constexpr std::uint64_t DEFAULT_STREAM = 0xda3e39cb94b95bdbULL;

    explicit RandomGenerator(std::uint64_t seed = DEFAULT_SEED, std::uint64_t stream = DEFAULT_STREAM);

    /// Restarts the sequence from seed.
    void Seed(std::uint64_t seed, std::uint64_t stream = DEFAULT_STREAM);

    /// 32 uniformly random bits.
    std::uint32_t NextUInt();
    /// Uniform integer in [minInclusive, maxExclusive), without modulo bias; minInclusive when the range is
    /// empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive], both ends reachable.
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1], both ends reachable.
    float Value();
    /// Uniform point inside (or on) the unit sphere.
    Vector3 InsideUnitSphere();
    /// Uniform point inside (or on) the unit circle.
    Vector2 InsideUnitCircle();
    /// Uniform unit vector.
    Vector3 OnUnitSphere();
    /// Uniformly distributed rotation.
    Quaternion RotationUniform();

    /// The map from 32 raw bits to [0, 1]: the top 24 bits over 2^24 - 1, so 0 and 1 are both hit.
    static float UnitFromBits(std::uint32_t bits);
    /// The map from 32 raw bits to [minInclusive, maxInclusive]; gives exactly the ends for the extreme bits.
    static float RangeFromBits(std::uint32_t bits, float minInclusive, float maxInclusive);

private:
    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 1;
};

} // namespace zorbel
