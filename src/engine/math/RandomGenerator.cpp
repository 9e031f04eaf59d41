#include "engine/math/RandomGenerator.h"

#include <cmath>

// Every float step below is either a single correctly rounded operation or an explicit std::fma, so no
// compiler can fuse or reorder it differently on another platform: the same bits give the same floats.

namespace zorbel {

namespace {

constexpr std::uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;

// Rejection sampling keeps these exact: only comparisons, fma and sqrt, no trigonometry from the C library.
float SquaredLength(float x, float y, float z, float w) {
    return std::fma(x, x, std::fma(y, y, std::fma(z, z, w * w)));
}

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed, std::uint64_t stream) {
    Seed(seed, stream);
}

void RandomGenerator::Seed(std::uint64_t seed, std::uint64_t stream) {
    // The reference PCG32 seeding, so the output can be checked against the published sequence.
    m_state = 0;
    m_increment = (stream << 1u) | 1u;
    NextUInt();
    m_state += seed;
    NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint64_t old = m_state;
    m_state = old * PCG_MULTIPLIER + m_increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto bound = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws below 2^32 mod bound would make the low results more likely; skip them.
    const std::uint32_t threshold = (0u - bound) % bound;
    std::uint32_t bits = NextUInt();
    while (bits < threshold)
        bits = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + bits % bound);
}

float RandomGenerator::UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8u) / 16777215.0f;
}

float RandomGenerator::RangeFromBits(std::uint32_t bits, float minInclusive, float maxInclusive) {
    const float u = UnitFromBits(bits);
    // min * (1 - u) + max * u: exactly min at u = 0 and exactly max at u = 1.
    return std::fma(maxInclusive, u, minInclusive * (1.0f - u));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return RangeFromBits(NextUInt(), minInclusive, maxInclusive);
}

float RandomGenerator::Value() {
    return UnitFromBits(NextUInt());
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (SquaredLength(x, y, z, 0.0f) <= 1.0f) return {x, y, z};
    }
}

Vector2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (SquaredLength(x, y, 0.0f, 0.0f) <= 1.0f) return {x, y};
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float sqr = SquaredLength(x, y, z, 0.0f);
        // Too close to the centre has no reliable direction.
        if (sqr <= 1.0f && sqr > 1e-4f) {
            const float length = std::sqrt(sqr);
            return {x / length, y / length, z / length};
        }
    }
}

Quaternion RandomGenerator::RotationUniform() {
    // A uniform point of the 4D unit ball, pushed onto the sphere, is a uniform rotation.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float w = Range(-1.0f, 1.0f);
        const float sqr = SquaredLength(x, y, z, w);
        if (sqr <= 1.0f && sqr > 1e-4f) {
            const float length = std::sqrt(sqr);
            return {x / length, y / length, z / length, w / length};
        }
    }
}

} // namespace zorbel
